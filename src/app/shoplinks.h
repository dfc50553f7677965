#pragma once

#include <QObject>

#include <functional>
#include <vector>

class AboutScreen;
class QAction;
class CalculatorScreen;

// The outside links: agent names (on the SO2 page, and the agent chosen on the batch SO2 page),
// scale names and the info buttons open the shop's pages; the About screen's buttons write to the
// shop, call it or open its home page. Addresses and mail texts come from the keyed texts and are
// read when clicked, so they follow the dictionary installed then; a key without an address is
// handed over as its own name, which OpenURL ignores. The calculator's links are wired when the
// calculator screen is made.
class ShopLinks : public QObject {
    Q_OBJECT

public:
    // Runs a click at an event boundary, where the window reports what fails.
    using Guard = std::function<void(const std::function<void()>&)>;
    struct Link;

    ShopLinks(const AboutScreen* about, Guard guard, QObject* parent);
    void addCalculator(const CalculatorScreen* calculator);

private:
    // Wires each link; returns the actions made for them, in order.
    std::vector<QAction*> wire(const std::vector<Link>& links);

    Guard m_guard;
};

#pragma once

#include <QComboBox>

// The scale selector, drawn in the window's colours: a rounded sea-green box with the selected
// name centred in light text and a white arrow, and a drop-down list of centred names.
// Some scale names are long in some languages; when the selected name is wider than the closed
// box, the box shows it in a smaller font rather than cutting it off, so the whole name and its
// unit stay readable. The drop-down list keeps the normal font.
class ScaleSelector : public QComboBox {
    Q_OBJECT

public:
    explicit ScaleSelector(QWidget* parent = nullptr);

    // The font the closed box shows its current text in: the widget's font, made smaller only
    // as far as the text needs to fit.
    QFont fittedFont() const;
    // Where the closed box draws its current text: centred, clear of the arrow on either side.
    QRect textRect() const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void centreItems(int first, int last);
    void styleList();

    qreal m_listFactor = 0; // the factor the list was last styled for
};

#pragma once

#include <QWidget>

class QLabel;
class ToolIconButton;

// The About screen: what the program is for, who the shop is, and the mail, call and home-page
// buttons. The window wires the buttons.
class AboutScreen : public QWidget {
    Q_OBJECT

public:
    explicit AboutScreen(QWidget* parent);
    void retranslate();

    ToolIconButton* backButton() const { return m_back; }
    ToolIconButton* mailButton() const { return m_mail; }
    ToolIconButton* callButton() const { return m_call; }
    ToolIconButton* webButton() const { return m_web; }

private:
    ToolIconButton* m_back = nullptr; // SpeedButton11
    QLabel* m_title = nullptr;        // Label20
    QLabel* m_program = nullptr;      // Label5
    QLabel* m_shop = nullptr;         // Label4
    ToolIconButton* m_mail = nullptr; // Button2
    ToolIconButton* m_call = nullptr; // btnCall
    ToolIconButton* m_web = nullptr;  // Button1
};

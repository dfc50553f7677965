// The handlers of the window's outside links: agents, scales, info buttons and the About
// screen's mail, call and home-page buttons. They are wired to their controls already; the
// hand-off of addresses to the system comes with its own change.

#include "frmorvelo.h"

void TfrmOrvelo::RoundRect2Click() {
    actKaldaExecute();
}
void TfrmOrvelo::RoundRect3Click() {
    actTorvexExecute();
}
void TfrmOrvelo::RoundRect4Click() {
    actMirasetMExecute();
}
void TfrmOrvelo::RoundRect6Click() {
    actMirasetAExecute();
}
void TfrmOrvelo::RoundRect7Click() {
    actQuantelExecute();
}
void TfrmOrvelo::RoundRect5Click() {
    actVardinExecute();
}
void TfrmOrvelo::actKaldaExecute() {}
void TfrmOrvelo::actTorvexExecute() {}
void TfrmOrvelo::actMirasetMExecute() {}
void TfrmOrvelo::actMirasetAExecute() {}
void TfrmOrvelo::actQuantelExecute() {}
void TfrmOrvelo::actVardinExecute() {}
void TfrmOrvelo::Rectangle35Click() {}
void TfrmOrvelo::Rectangle36Click() {}
void TfrmOrvelo::Rectangle37Click() {}
void TfrmOrvelo::Rectangle38Click() {}
void TfrmOrvelo::Rectangle39Click() {}
void TfrmOrvelo::Rectangle40Click() {}
void TfrmOrvelo::Button3Click() {}
void TfrmOrvelo::Button4Click() {}
void TfrmOrvelo::actWWWExecute() {}
void TfrmOrvelo::actMailExecute() {}
void TfrmOrvelo::actCallExecute() {}

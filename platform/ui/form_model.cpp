/*
 * Passes the form's show, close and repaint requests on to the host in Os().forms.
 */
#include "platform/ui/form_model.h"

#include "platform/ui/form_host.h"

void FormModel::ShowModal() {
    Os().forms->ShowModal(*this);
}
void FormModel::Show() {
    Os().forms->Show(*this);
}
void FormModel::Close() {
    Os().forms->Close(*this);
}
void FormModel::Repaint() {
    Os().forms->Repaint(*this);
}

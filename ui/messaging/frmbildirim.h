#pragma once
// The message window (TfrmBildirim): borderless, on top, centred on the
// desktop. A text message shows the title line on red over the text; a
// picture message shows the picture at its own size. A click anywhere closes it.
#include "messaging/bildirim.h"

#include <QDialog>

class QLabel;

namespace bx::ui {

class TfrmBildirim : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBildirim(messaging::Bildirim &bildirim, QWidget *parent = nullptr);

    QLabel *lblBaslik = nullptr; // the title line of a text message
    QLabel *lblMesaj = nullptr;  // the text
    QLabel *imgResim = nullptr;  // the picture

protected:
    void mousePressEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
};

// Opens the message window for the logic of the server messages.
class BildirimPenceresi : public messaging::IBildirimView {
public:
    explicit BildirimPenceresi(QWidget *sahip = nullptr) : m_sahip(sahip) {}
    void bildirimGoster(messaging::Bildirim &bildirim) override;

private:
    QWidget *m_sahip;
};

} // namespace bx::ui

#pragma once
// "İstek Öneri Bildirimi": a free text for the distributor. Enter does not
// break the line; "Gönder" stores the text, "İptal" closes without storing.
#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace bx::messaging {
class IstekSikayet;
}

namespace bx::ui {

class TfrmIstekSikayet : public QDialog {
    Q_OBJECT
public:
    // hata: the error capture, for a failed write (the window stays open).
    TfrmIstekSikayet(messaging::IstekSikayet &istek, std::function<void(const std::exception &)> hata,
                     QWidget *parent = nullptr);

    QPlainTextEdit *memMesaj = nullptr;
    QPushButton *btnGonder = nullptr;
    QPushButton *btnIptal = nullptr;

public slots:
    void btnGonderClick();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    messaging::IstekSikayet &m_istek;
    std::function<void(const std::exception &)> m_hata;
};

} // namespace bx::ui

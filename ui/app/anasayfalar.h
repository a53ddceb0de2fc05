#pragma once
// The pages of the main window's work area. Each page is its own widget; a
// page that its feature has not filled yet shows its caption, and its
// sub-pages as tabs, so the window can already switch to it.
#include "ui/common/anapencere.h"

#include <QStringList>
#include <QWidget>

class QTabWidget;

namespace bx::ui {

// Caption of the page button ("Repxpert" is replaced by the company settings).
QString anaSayfaBasligi(AnaSayfa s);

class BosSayfa : public QWidget {
    Q_OBJECT
public:
    BosSayfa(const QString &baslik, const QStringList &altSayfalar = {}, QWidget *parent = nullptr);
    QString baslik() const { return m_baslik; }
    // Shows the sub-page with this caption; false when there is none.
    Q_INVOKABLE bool altSayfaGoster(const QString &baslik);
    QString aktifAltSayfa() const;

private:
    QString m_baslik;
    QTabWidget *m_sekmeler = nullptr;
};

// Sub-pages the window opens by name.
inline const QString kSiparisBakiyeleri = QStringLiteral("Sipariş Bakiyeleri");
inline const QString kSiparisOnay = QStringLiteral("Sipariş Onay");

// A placeholder for one toolbar page.
QWidget *bosSayfaOlustur(AnaSayfa s, QWidget *parent);

} // namespace bx::ui

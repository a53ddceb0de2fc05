#pragma once
// The company settings the catalogue reads, gathered in one plain value so
// the catalogue logic does not depend on where they are kept. The main
// window fills it from TProperties / TAyar after sign-in.
#include <QColor>
#include <QString>
#include <QStringList>

namespace bx::settings {
class TProperties;
} // namespace bx::settings

namespace bx::catalogue {

struct KatalogAyar {
    // Edition key, compared exactly.
    QString CompanyBr = QStringLiteral("Dravik");

    bool PuanUygulamasi = false;
    bool PuanDeger = false;
    bool MuadilVarYok = false;
    bool MuadilUygulama = false;
    bool WebOem = false;
    // 1 to 3: how many stock-status columns the lists offer.
    int StokDurum = 1;

    // Captions of the seven discount columns; empty ones keep the column's own.
    QStringList IskKolon = QStringList(7, QString());
    // Captions of the status and balance columns; empty ones keep the design captions.
    QString StokDurumCaption, StokDurumCaption1, StokDurumCaption2;

    // Current caption of the "ask us" legend entry (one edition renames it).
    QString ArayinizCaption = QStringLiteral("Arayınız..");
    // Some editions switch the list-price hint off.
    bool ListeFiyatIpucu = true;

    // Distributor's OEM price page, opened when WebOem is on.
    QString OemFiyatAdresi;

    // Appearance (Delphi colour values are BGR; use fromDelphi()).
    QColor GridKmpColor = fromDelphi(13041606);
    QColor GridCostColumn = fromDelphi(14069663);

    static QColor fromDelphi(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
    QString iskKolon(int i) const { return i >= 0 && i < IskKolon.size() ? IskKolon.at(i) : QString(); }
};

// From the settings object; `webOem` comes from TAyar. An empty address takes
// the OEM price page of the settings.
KatalogAyar katalogAyar(const settings::TProperties &p, bool webOem = false, const QString &oemFiyatAdresi = QString());

} // namespace bx::catalogue

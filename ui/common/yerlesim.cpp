/*
 * Saves and restores switch states, column widths and the window geometry through QSettings. Pages
 * register their objects under a name first; geriYukle() and kaydet() then walk the same lists, so
 * an object registered after geriYukle() is not restored by that call. The names are the stored
 * keys, and changing one loses its saved value.
 */
#include "ui/common/yerlesim.h"

#include "ui/common/grid.h"

#include <QAbstractButton>
#include <QSettings>
#include <QWidget>

namespace bx::ui {

namespace {
QSettings ayarlar(const QString &marka)
{
    // HKEY_CURRENT_USER\Software\<brand> on Windows, the user's configuration folder elsewhere.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, marka.isEmpty() ? QStringLiteral("Bexora") : marka);
}
} // namespace

Yerlesim::Yerlesim(const QString &markaAnahtari) : m_marka(markaAnahtari) {}

void Yerlesim::anahtarEkle(const QString &ad, QAbstractButton *anahtar) { m_anahtarlar.append({ad, anahtar}); }
void Yerlesim::listeEkle(const QString &ad, Grid *liste) { m_listeler.append({ad, liste}); }
void Yerlesim::pencereEkle(QWidget *pencere) { m_pencere = pencere; }

void Yerlesim::geriYukle()
{
    QSettings s = ayarlar(m_marka);
    s.beginGroup(QStringLiteral("Anahtarlar"));
    // setChecked() emits toggled when the state changes, so slots already connected run during the
    // restore.
    for (const auto &[ad, a] : m_anahtarlar)
        if (a && s.contains(ad))
            a->setChecked(s.value(ad).toBool());
    s.endGroup();
    s.beginGroup(QStringLiteral("Kolonlar"));
    for (const auto &[ad, g] : m_listeler) {
        if (!g)
            continue;
        // "field=width" entries; anything else is left out.
        QHash<QString, int> genislikler;
        // "ad=120" gives width 120 for "ad"; "ad=0", "=120" and "ad=1=2" are skipped.
        for (const QString &e : s.value(ad).toStringList()) {
            bool ok = false;
            const int w = e.section(u'=', 1).toInt(&ok);
            if (ok && w > 0 && !e.section(u'=', 0, 0).isEmpty())
                genislikler.insert(e.section(u'=', 0, 0), w);
        }
        g->setColumnWidths(genislikler);
    }
    s.endGroup();
    if (m_pencere && s.contains(QStringLiteral("Pencere")))
        m_pencere->restoreGeometry(s.value(QStringLiteral("Pencere")).toByteArray());
}

void Yerlesim::kaydet() const
{
    QSettings s = ayarlar(m_marka);
    s.beginGroup(QStringLiteral("Anahtarlar"));
    // A switch already destroyed is skipped, and its value from an earlier save stays stored.
    for (const auto &[ad, a] : m_anahtarlar)
        if (a)
            s.setValue(ad, a->isChecked());
    s.endGroup();
    s.beginGroup(QStringLiteral("Kolonlar"));
    for (const auto &[ad, g] : m_listeler) {
        if (!g)
            continue;
        QStringList genislikler;
        const QHash<QString, int> w = g->columnWidths();
        for (auto it = w.cbegin(); it != w.cend(); ++it)
            genislikler << it.key() + u'=' + QString::number(it.value());
        // QHash has no fixed order; sorting makes equal widths give the same stored list.
        genislikler.sort();
        s.setValue(ad, genislikler);
    }
    s.endGroup();
    if (m_pencere)
        s.setValue(QStringLiteral("Pencere"), m_pencere->saveGeometry());
    s.sync();
}

} // namespace bx::ui

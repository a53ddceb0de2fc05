#include "ui/common/yerlesim.h"

#include <QAbstractButton>
#include <QHeaderView>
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
void Yerlesim::listeEkle(const QString &ad, QHeaderView *baslik) { m_listeler.append({ad, baslik}); }
void Yerlesim::pencereEkle(QWidget *pencere) { m_pencere = pencere; }

void Yerlesim::geriYukle()
{
    QSettings s = ayarlar(m_marka);
    s.beginGroup(QStringLiteral("Anahtarlar"));
    for (const auto &[ad, a] : m_anahtarlar)
        if (a && s.contains(ad))
            a->setChecked(s.value(ad).toBool());
    s.endGroup();
    s.beginGroup(QStringLiteral("Kolonlar"));
    for (const auto &[ad, h] : m_listeler) {
        if (!h)
            continue;
        const QStringList genislikler = s.value(ad).toStringList();
        for (int i = 0; i < genislikler.size() && i < h->count(); ++i) {
            bool ok = false;
            const int g = genislikler.at(i).toInt(&ok);
            if (ok && g > 0)
                h->resizeSection(i, g);
        }
    }
    s.endGroup();
    if (m_pencere && s.contains(QStringLiteral("Pencere")))
        m_pencere->restoreGeometry(s.value(QStringLiteral("Pencere")).toByteArray());
}

void Yerlesim::kaydet() const
{
    QSettings s = ayarlar(m_marka);
    s.beginGroup(QStringLiteral("Anahtarlar"));
    for (const auto &[ad, a] : m_anahtarlar)
        if (a)
            s.setValue(ad, a->isChecked());
    s.endGroup();
    s.beginGroup(QStringLiteral("Kolonlar"));
    for (const auto &[ad, h] : m_listeler) {
        if (!h)
            continue;
        QStringList genislikler;
        for (int i = 0; i < h->count(); ++i)
            genislikler << QString::number(h->sectionSize(i));
        s.setValue(ad, genislikler);
    }
    s.endGroup();
    if (m_pencere)
        s.setValue(QStringLiteral("Pencere"), m_pencere->saveGeometry());
    s.sync();
}

} // namespace bx::ui

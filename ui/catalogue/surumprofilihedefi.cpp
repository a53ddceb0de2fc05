/*
 * Carries out the changes of an edition profile on the search page and the main window. Each
 * element is first looked up among the search page's criteria; visibility then falls back to the
 * known buttons, menus and tabs, and last to the digerOge hook. Changes to list columns are not
 * made here: lists outside are reached through optional hooks, and the search grid is reloaded
 * once the lists have changed.
 */
#include "ui/catalogue/surumprofilihedefi.h"

#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/common/anapencere.h"
#include "ui/common/grid.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTabWidget>

namespace bx::ui {

namespace {
Q_LOGGING_CATEGORY(lcProfil, "bx.ui.surumprofili")
using O = catalogue::ProfilOgesi;
using T = catalogue::DegisiklikTuru;
} // namespace

SurumProfiliHedefi::SurumProfiliHedefi(AnaPencere &ana, KatalogAramaSayfasi &arama) : m_ana(ana), m_arama(arama) {}

// Null tells the caller that there is no list to change here, which is the answer for every list
// while no hook is set.
dialogs::ListDef *SurumProfiliHedefi::profilListesi(catalogue::ProfilListesi liste)
{
    // The lists take their column changes at every rebuild of their columns
    // (kolonDuzeltici); applying them here as well would apply them twice.
    return digerListe ? digerListe(liste) : nullptr;
}

void SurumProfiliHedefi::ogeGorunur(O oge, bool gorunur)
{
    // A criterion is hidden together with its label, so no caption is left without its box; a
    // criterion without a label is fine.
    if (QWidget *k = m_arama.kriterKutusu(oge)) {
        k->setVisible(gorunur);
        if (QLabel *l = m_arama.kriterEtiketi(oge)) l->setVisible(gorunur);
        return;
    }
    switch (oge) {
    case O::GorunumDugmesi:
        m_arama.btnGorunum->setVisible(gorunur);
        // The width is set only when the button is shown; hiding it leaves the quick-search box as
        // it is.
        if (gorunur) m_arama.edtHizli->setFixedWidth(400);
        return;
    case O::StokHareketMenusu: m_ana.setGorunur(app::AnaEleman::MnuStokHareket, gorunur); return;
    case O::AramaExcel: m_ana.setGorunur(app::AnaEleman::MnuExcelArama, gorunur); return;
    case O::SepetExcel: m_ana.setGorunur(app::AnaEleman::MnuExcelSepet, gorunur); return;
    case O::YaslandirmaDugmesi: m_ana.setGorunur(app::AnaEleman::BtnYaslandirma, gorunur); return;
    case O::UrunBilgiPaneli: m_ana.setGorunur(app::AnaEleman::UrunBilgileri, gorunur); return;
    case O::SiparisIslemleriDugmesi:
        if (QAction *a = m_ana.sayfaDugmesi(AnaSayfa::SiparisIslemleri)) a->setVisible(gorunur);
        return;
    case O::OemSayfasi:
        // The tab is found by its caption, so this text must stay equal to the one the tab was
        // added with.
        for (int i = 0; i < m_arama.sonucSekmeleri->count(); ++i)
            if (m_arama.sonucSekmeleri->tabText(i) == QLatin1String("OEM Numaraları"))
                m_arama.sonucSekmeleri->setTabVisible(i, gorunur);
        return;
    default: break;
    }
    // The hook returns whether it handled the element. An element nobody takes is only logged, so
    // a profile that names one does not stop the rest.
    if (!digerOge || !digerOge(oge, gorunur))
        qCDebug(lcProfil) << "no place for the profile element" << int(oge);
}

void SurumProfiliHedefi::ogeEtkin(O oge, bool etkin)
{
    if (oge == O::UrunBilgiPaneli) {
        m_ana.setEtkin(app::AnaEleman::UrunBilgileri, etkin);
        // Disabling the panel hides it too, but enabling it does not show it again; that takes a
        // call to ogeGorunur.
        if (!etkin) m_ana.setGorunur(app::AnaEleman::UrunBilgileri, false);
        return;
    }
    if (QWidget *k = m_arama.kriterKutusu(oge)) k->setEnabled(etkin);
}

void SurumProfiliHedefi::ogeDuzenlenebilir(O oge, bool duzenlenebilir)
{
    QWidget *k = m_arama.kriterKutusu(oge);
    // A read-only line edit still lets its text be selected and copied. Other boxes are disabled
    // instead, and an unknown element gives null and is skipped.
    if (auto *e = qobject_cast<QLineEdit *>(k))
        e->setReadOnly(!duzenlenebilir);
    else if (k)
        k->setEnabled(duzenlenebilir);
}

void SurumProfiliHedefi::ogeEtiketi(O oge, const QString &etiket)
{
    if (QLabel *l = m_arama.kriterEtiketi(oge)) {
        l->setText(etiket);
        return;
    }
    // A criterion without a label can be a button, which carries the caption itself.
    if (auto *b = qobject_cast<QPushButton *>(m_arama.kriterKutusu(oge))) b->setText(etiket);
}

void SurumProfiliHedefi::ogeRengi(O oge, const QVariant &renk)
{
    QWidget *k = m_arama.kriterKutusu(oge);
    const QColor c = renk.value<QColor>();
    // A value that does not convert to a colour gives an invalid QColor and changes nothing.
    if (!k || !c.isValid()) return;
    // Replaces any style sheet set on the box itself; pure red gives "background-color: #ff0000;".
    k->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

void SurumProfiliHedefi::gorunumDegisikligi(T tur, const QVariant &deger)
{
    QWidget *liste = m_arama.grdArama->view();
    switch (tur) {
    case T::YaziBoyu: {
        // The font is copied, altered and set back, so size and bold can be applied in either
        // order without undoing each other.
        QFont f = liste->font();
        f.setPointSize(deger.toInt());
        liste->setFont(f);
        return;
    }
    case T::KalinYazi: {
        QFont f = liste->font();
        // The value is not looked at: the presence of this change alone turns bold on, and the
        // same holds for the dark grid lines below.
        f.setBold(true);
        liste->setFont(f);
        return;
    }
    case T::KoyuCizgi: liste->setStyleSheet(QStringLiteral("QTableView { gridline-color: #404040; }")); return;
    default:
        // Captions and looks of other pages (aging, depots, the distributor's name) are theirs.
        qCDebug(lcProfil) << "look left to its page" << int(tur);
        return;
    }
}

void SurumProfiliHedefi::listelerDegisti()
{
    // The search grid is reloaded first, then the hook lets the owners of the other lists do the
    // same.
    m_arama.grdArama->reload();
    if (digerListelerDegisti) digerListelerDegisti();
}

} // namespace bx::ui

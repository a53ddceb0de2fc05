/*
 * Holds the table of keyboard shortcuts and builds the help text from it. kisayol looks up one
 * action for callers that need its key, while kisayolMetni walks the same table for one group, so
 * table order is also display order. tusBilgisi joins the texts with the window width for the kind
 * of user.
 */
#include "messaging/kisayollar.h"

#include <QStringList>

namespace bx::messaging {

const QList<Kisayol> &kisayollar()
{
    using G = KisayolGrubu;
    using I = KisayolId;
    // Built on the first call and kept for the program's life, so references into it stay valid.
    // The key and its written form are separate values: changing one needs the same change in the
    // other.
    static const QList<Kisayol> liste = {
        {I::Bul, QKeySequence(Qt::Key_Return), QStringLiteral("Enter"), QStringLiteral("Bul"), G::Musteri},
        {I::Temizle, QKeySequence(Qt::Key_F3), QStringLiteral("F3"), QStringLiteral("Temizle"), G::Musteri},
        {I::IskontoEkrani, QKeySequence(Qt::Key_F12), QStringLiteral("F12"), QStringLiteral("İskonto Ekranı"), G::Musteri},
        {I::HizliArama, QKeySequence(Qt::CTRL | Qt::Key_F), QStringLiteral("Ctrl + F"), QStringLiteral("Hızlı Arama"), G::Musteri},
        {I::Sepet, QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("Ctrl + S"), QStringLiteral("Sepet"), G::Musteri},
        {I::Resim, QKeySequence(Qt::CTRL | Qt::Key_R), QStringLiteral("Ctrl + R"), QStringLiteral("Resim"), G::Musteri},
        {I::HesapMakinasi, QKeySequence(Qt::CTRL | Qt::Key_H), QStringLiteral("Ctrl + H"), QStringLiteral("Hesap Makinası"),
         G::Musteri},
        {I::MuadilStoklar, QKeySequence(Qt::CTRL | Qt::Key_D), QStringLiteral("Ctrl + D"), QStringLiteral("Muadil Stoklar"),
         G::Musteri},
        {I::BannerEkrani, QKeySequence(Qt::Key_F11), QStringLiteral("F11"), QStringLiteral("Banner Ekranı"), G::Musteri},
        {I::PlasiyerAcikSepet, QKeySequence(Qt::CTRL | Qt::Key_M), QStringLiteral("Ctrl + M"),
         QStringLiteral("Plasiyer Açık Sepet Rehberi"), G::Plasiyer},
        {I::TumPlasiyerAcikSepet, QKeySequence(Qt::CTRL | Qt::Key_N), QStringLiteral("Ctrl + N"),
         QStringLiteral("Tüm Plasiyer Açık Sepet \nRehberi"), G::Plasiyer},
        {I::MusteriAcikSepet, QKeySequence(Qt::CTRL | Qt::Key_B), QStringLiteral("Ctrl + B"),
         QStringLiteral("Müşteri Açık Sepet Rehberi"), G::Plasiyer},
        {I::MusteriDegistirme, QKeySequence(Qt::CTRL | Qt::Key_1), QStringLiteral("Ctrl + 1"),
         QStringLiteral("Müşteri Değiştirme Rehberi"), G::Plasiyer},
        {I::MusteriBilgileri, QKeySequence(Qt::CTRL | Qt::Key_X), QStringLiteral("Ctrl + X"),
         QStringLiteral("Müşteri Bilgileri"), G::Plasiyer},
    };
    return liste;
}

const Kisayol &kisayol(KisayolId id)
{
    // The first match wins, so an id entered twice would hide its second entry from this lookup,
    // though the help text would show both.
    for (const Kisayol &k : kisayollar())
        if (k.id == id)
            return k;
    // Every id is declared above; reaching here is a programming error.
    qFatal("kisayol: undeclared id %d", int(id));
}

QString kisayolMetni(KisayolGrubu grup)
{
    QStringList satirlar;
    for (const Kisayol &k : kisayollar()) {
        if (k.grup != grup)
            continue;
        // An empty line goes before each entry except the first, so the text neither starts nor
        // ends with a blank one.
        if (!satirlar.isEmpty())
            satirlar << QString();
        const QStringList islev = k.islev.split(u'\n');
        // Continuation lines start with a tab and no key, which keeps them under the function
        // column: "Rehberi" of the Ctrl + N entry stands below "Tüm Plasiyer Açık Sepet".
        satirlar << k.tusMetni + u'\t' + islev.first();
        for (qsizetype i = 1; i < islev.size(); ++i)
            satirlar << u'\t' + islev[i];
    }
    return satirlar.join(u'\n');
}

TusBilgisi tusBilgisi(bool plasiyer)
{
    TusBilgisi t;
    t.genislik = plasiyer ? 541 : 235;
    t.musteri = kisayolMetni(KisayolGrubu::Musteri);
    // For a customer the second text stays empty.
    if (plasiyer)
        t.plasiyer = kisayolMetni(KisayolGrubu::Plasiyer);
    return t;
}

} // namespace bx::messaging

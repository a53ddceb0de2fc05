#include "ui/common/kisayollar.h"

#include <QStringList>

namespace bx::ui {

const QList<KisayolTanimi> &kisayollar()
{
    static const QList<KisayolTanimi> l = [] {
        QList<KisayolTanimi> k;
        auto ekle = [&k](Kisayol id, const QKeySequence &tus, const QString &ne) {
            k.append({id, tus, tus.toString(QKeySequence::PortableText), ne});
        };
        auto metin = [&k](const QString &tus, const QString &ne) { k.append({Kisayol::Yok, {}, tus, ne}); };
        ekle(Kisayol::Sepet, QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("Sepet sayfası"));
        ekle(Kisayol::HizliArama, QKeySequence(Qt::CTRL | Qt::Key_F), QStringLiteral("Arama sayfası, Hızlı Arama kutusu"));
        ekle(Kisayol::Temizle, QKeySequence(Qt::Key_F3), QStringLiteral("Arama kriterlerini temizler"));
        ekle(Kisayol::UrunBilgileri, QKeySequence(Qt::Key_F12), QStringLiteral("Ürün Bilgileri panelini açar / kapatır"));
        ekle(Kisayol::ResimGoster, QKeySequence(Qt::CTRL | Qt::Key_R), QStringLiteral("Seçili ürünün resmini gösterir"));
        ekle(Kisayol::MuadilleriGoster, QKeySequence(Qt::CTRL | Qt::Key_D), QStringLiteral("Seçili ürünün muadillerini listeler"));
        ekle(Kisayol::CariBazdaStokHareket, QKeySequence(Qt::CTRL | Qt::Key_W), QStringLiteral("Cari bazda stok hareketi"));
        ekle(Kisayol::StokHareket, QKeySequence(Qt::CTRL | Qt::Key_Q), QStringLiteral("Stok hareketi"));
        ekle(Kisayol::Kopyala, QKeySequence(Qt::CTRL | Qt::Key_C), QStringLiteral("Listede seçili hücreyi kopyalar"));
        ekle(Kisayol::SiparisGonder, QKeySequence(Qt::Key_F9), QStringLiteral("Sepet sayfasında: Sipariş Gönder"));
        ekle(Kisayol::PlsAcikSepet, QKeySequence(Qt::CTRL | Qt::Key_M), QStringLiteral("Sepet sayfasında: Plasiyer açık sepetleri"));
        ekle(Kisayol::MusteriAcikSepet, QKeySequence(Qt::CTRL | Qt::Key_B), QStringLiteral("Sepet sayfasında: Tüm açık sepetler"));
        ekle(Kisayol::TumAcikSepet, QKeySequence(Qt::CTRL | Qt::Key_N), QStringLiteral("Sepet sayfasında: Tüm plasiyer açık sepetleri"));
        metin(QStringLiteral("Enter"), QStringLiteral("Sonraki alan; listede: sepete ekle / miktar değiştir"));
        metin(QStringLiteral("Tab / Shift+Tab"), QStringLiteral("Sonraki / önceki alan (listeden de çıkar)"));
        metin(QStringLiteral("Fare tekerleği"), QStringLiteral("İmlecin altındaki listeyi kaydırır"));
        return k;
    }();
    return l;
}

QKeySequence kisayolTusu(Kisayol k)
{
    for (const KisayolTanimi &t : kisayollar())
        if (t.id == k) return t.tus;
    return {};
}

QString kisayolListesiMetni()
{
    QStringList satirlar;
    for (const KisayolTanimi &t : kisayollar())
        satirlar << t.tusMetni + QStringLiteral(" : ") + t.ne;
    return satirlar.join(u'\n');
}

} // namespace bx::ui

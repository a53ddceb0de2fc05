#include "erp/netopenx.h"
#include "dialogs/dialogs.h"

namespace bx::erp {

// The switch has no default, so a compiler can warn when a new operation gets no name; a value
// outside the enum gives an empty string.
QString islemAdi(Islem islem)
{
    switch (islem) {
    case Islem::Kernel: return QStringLiteral("Kernel");
    case Islem::Sirket: return QStringLiteral("Şirket");
    case Islem::BelgeOlustur: return QStringLiteral("Belge");
    case Islem::YeniNumara: return QStringLiteral("Numara");
    case Islem::Baslik: return QStringLiteral("Başlık");
    case Islem::KosulFiyat: return QStringLiteral("Koşul");
    case Islem::KalemEkle: return QStringLiteral("Kalem Ekle");
    case Islem::Kalem: return QStringLiteral("Kalem");
    case Islem::Kaydet: return QStringLiteral("Kaydet");
    case Islem::SorguAc: return QStringLiteral("Sorgu");
    case Islem::SorguYaz: return QStringLiteral("Sorgu Yaz");
    case Islem::Yazdir: return QStringLiteral("Yazdır");
    }
    return QString();
}

namespace {

// What SirketCreate hands back when the company did not open: the caller
// goes on, and its next call fails.
class AcilmamisSirket : public ISirket {
public:
    explicit AcilmamisSirket(QString neden) : m_neden(std::move(neden)) {}
    std::unique_ptr<IBelge> BelgeOlustur(BelgeTipi) override { hata(); }
    std::unique_ptr<ISorgu> Sorgu() override { hata(); }
    void Yazdir(BelgeTipi, const QString &, const QString &) override { hata(); }

private:
    // The reason the opening failed, repeated in the error of each later call.
    QString m_neden;
    // Being [[noreturn]], it lets the overrides that should return an object end without a return
    // statement.
    [[noreturn]] void hata() const { throw ErpHatasi(QStringLiteral("Şirket açılamadı: ") + m_neden); }
};

QString hataMetni(const std::exception &e)
{
    // The program's own errors carry their text as a QString, which is taken directly; for others
    // what() is read as UTF-8.
    if (auto *b = dynamic_cast<const util::Error *>(&e)) return b->message();
    return QString::fromUtf8(e.what());
}

} // namespace

NetOpenX::NetOpenX(CoKernel *kutuphane, dialogs::Dialogs &dialogs) : m_kutuphane(kutuphane), m_dialogs(dialogs) {}

// Has to be called before SirketCreate, which puts these values into its login; until then they
// are empty.
void NetOpenX::setSirketBilgileri(const QString &aktarimSirketi, const QString &kullanici, const QString &sifre)
{
    m_sirket = aktarimSirketi;
    m_kullanici = kullanici;
    m_sifre = sifre;
}

std::unique_ptr<IKernel> NetOpenX::KernelCreate()
{
    try {
        // A missing library and a null kernel are thrown as errors so that they reach the user
        // through the same catch as the library's own failures.
        if (!m_kutuphane) throw ErpHatasi(QStringLiteral("NetOpenX kütüphanesi bu bilgisayarda kurulu değil."));
        std::unique_ptr<IKernel> k = m_kutuphane->Create();
        if (!k) throw ErpHatasi(QStringLiteral("Kernel oluşturulamadı."));
        return k;
    } catch (const std::exception &e) {
        m_dialogs.uyari(QStringLiteral("NetopenX ayarları bulunamıyor...") + hataMetni(e), int(dialogs::UyariTip::Dikkat));
    }
    return nullptr;
}

std::unique_ptr<ISirket> NetOpenX::SirketCreate(IKernel &kernel, int subeKodu)
{
    SirketGirisi g;
    g.vtTuru = 0;
    g.sirket = m_sirket;
    g.vtKullanici = QStringLiteral("TEMELSET");
    g.vtSifre = QString();
    g.kullanici = m_kullanici;
    g.sifre = m_sifre;
    g.sube = subeKodu;
    try {
        std::unique_ptr<ISirket> s = kernel.SirketAc(g);
        if (s) return s;
        // Thrown to its own catch below, so a null company is reported and replaced just like one
        // whose opening threw.
        throw ErpHatasi(QStringLiteral("Şirket açılamadı."));
    } catch (const std::exception &e) {
        const QString metin = hataMetni(e);
        m_dialogs.uyari(QStringLiteral("Netsis Hata : ") + metin, int(dialogs::UyariTip::Dikkat));
        return std::make_unique<AcilmamisSirket>(metin);
    }
}

void NetOpenX::SirketClose(std::unique_ptr<ISirket> &sirket) { sirket.reset(); }

void NetOpenX::KernelClose(std::unique_ptr<IKernel> &kernel)
{
    if (!kernel) return;
    try {
        // The library is asked to let go while the kernel still exists. An exception must not get
        // out, also because ErpOturumu's destructor comes through here, and one leaving a
        // destructor ends the program.
        kernel->KutuphaneyiBirak();
    } catch (...) {
        // Closing must not hide the outcome of the operation that used it.
    }
    kernel.reset();
}

// True means only that there is a kernel: if the company did not open, the first call on sirket()
// throws. sirket() may be used only after true, since before that its pointer is null.
bool ErpOturumu::ac(int subeKodu)
{
    // Closes what an earlier call left open, so one object can be opened again for another branch.
    kapat();
    m_kernel = m_n.KernelCreate();
    if (!m_kernel) return false;
    m_sirket = m_n.SirketCreate(*m_kernel, subeKodu);
    return true;
}

void ErpOturumu::kapat()
{
    // The company goes first because it was opened through the kernel. Both calls accept null, so
    // closing by hand and then again in the destructor does no harm.
    m_n.SirketClose(m_sirket);
    m_n.KernelClose(m_kernel);
}

} // namespace bx::erp

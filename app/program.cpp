#include "app/program.h"

#include "catalogue/stokbilgi.h"
#include "dialogs/dialogs.h"
#include "embedded/demodata.h"
#include "messaging/ftpguncelleme.h"
#include "embedded/databasefile.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace bx::app {

// A broad search's result is tens of megabytes at 200,000 items, and the next
// one is as large. The allocator gave such blocks back to the system when the
// old result was freed, and the new one then faulted each of its pages in again:
// a tenth of reading a broad result. Up to 256 MB freed stays for reuse.
void serbestBellegiSakla()
{
#ifdef __GLIBC__
    constexpr int kSaklanan = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, kSaklanan);
    mallopt(M_TRIM_THRESHOLD, kSaklanan);
#endif
}

Program::Program(dialogs::Dialogs &dialogs) : Program(dialogs, Secenekler{}) {}

Program::Program(dialogs::Dialogs &dialogs, const Secenekler &secenekler)
    : m_properties(std::make_unique<settings::TProperties>(secenekler.ayarKlasoru)),
      m_ayar(std::make_unique<settings::TAyar>()),
      m_user(std::make_unique<signin::TProgramUser>())
{
    serbestBellegiSakla();
    m_properties->setReadErrorSink([&dialogs](const QString &title, const QString &text) { dialogs.systemMessage(title, text); });
    if (!secenekler.veritabani.isEmpty())
        m_properties->writeEmbeddedPath(secenekler.veritabani);
    m_data = std::make_unique<signin::TDataListeModul>(*m_properties, *m_user, dialogs);
    m_stok = std::make_unique<catalogue::TStokBilgi>(m_data->dbSirket, *m_user);
    auto guncelleme = std::make_unique<messaging::FtpGuncelleme>(
        [p = m_properties.get(), klasor = secenekler.kurulumKlasoru] {
            messaging::GuncellemeAyarlari a = messaging::GuncellemeAyarlari::oku(*p);
            if (!klasor.isEmpty())
                a.kurulumKlasoru = klasor;
            return a;
        },
        dialogs);
    guncelleme->arkaPlanda = messaging::arkaPlandaCalistir;
    m_guncelleme = std::move(guncelleme);
    m_ctx.properties = m_properties.get();
    m_ctx.ayar = m_ayar.get();
    m_ctx.user = m_user.get();
    m_ctx.data = m_data.get();
    m_ctx.dialogs = &dialogs;
}

Program::~Program()
{
    // The stock information and the data module first: they hold and use the
    // connections and refer to the others.
    m_stok.reset();
    m_data.reset();
    m_user.reset();
    m_ayar.reset();
    m_properties.reset();
}

bool Program::demoVeritabaniHazirla()
{
    settings::TProperties &p = *m_properties;
    dialogs::Dialogs &d = *m_ctx.dialogs;
    // Without its key nothing of the settings can be read, not even whether a
    // server is set: the built-in key is never taken instead.
    if (!p.keyError().isEmpty()) {
        d.uyari(p.keyError(), dialogs::UyariTip::Uyari);
        return false;
    }
    try {
        if (!p.GetHostName().isEmpty())
            return true;
    } catch (const settings::AyarBozuk &) {
        // A damaged Host is not an empty one: nothing is created, the sign-in names it.
        return true;
    }
    const QString yol = p.embeddedDbPath();
    // Made only where nothing lies yet; whatever lies there is never replaced.
    const QString engel = embedded::fileRefusal(yol);
    if (!engel.isEmpty()) {
        d.uyari(QStringLiteral("Veritabanı dosyası açılamadı: %1 (%2)").arg(QDir::toNativeSeparators(yol), engel),
                dialogs::UyariTip::Uyari);
        return false;
    }
    if (!embedded::nothingAt(yol))
        return true;
    // In the background, so that the waiting popup stays alive.
    dialogs::WaitScope bekle(d, QStringLiteral("Demo veritabanı hazırlanıyor..."));
    QString hata;
    QEventLoop dongu;
    QThread *is = QThread::create([&] {
        try {
            embedded::createDemoDatabaseFile(yol, embedded::DemoOptions{});
        } catch (const std::exception &e) {
            hata = QString::fromUtf8(e.what());
        }
    });
    QObject::connect(is, &QThread::finished, &dongu, &QEventLoop::quit);
    is->start();
    dongu.exec();
    is->wait();
    delete is;
    if (!hata.isEmpty()) {
        d.uyari(hata, dialogs::UyariTip::Uyari);
        return false;
    }
    return true;
}

} // namespace bx::app

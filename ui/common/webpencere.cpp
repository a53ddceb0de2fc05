/*
 * A dialog with an embedded browser and a close button. The address is stored at construction and
 * loaded on the first show, and each navigation request is judged by its URL scheme alone.
 */
#include "ui/common/webpencere.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace bx::ui {

namespace {

class WebSayfasi : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        const QString s = url.scheme().toLower();
        return s == QLatin1String("http") || s == QLatin1String("https") || s == QLatin1String("about");
    }
};

} // namespace

WebPencere::WebPencere(const QString &baslik, const QUrl &adres, QWidget *parent) : QDialog(parent), m_adres(adres)
{
    setWindowTitle(baslik);
    setAccessibleName(baslik);
    resize(1000, 750);
    auto *kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(0, 0, 0, 0);
    m_tarayici = new QWebEngineView(this);
    // The view is the page's parent and so deletes it.
    m_tarayici->setPage(new WebSayfasi(m_tarayici));
    m_tarayici->setAccessibleName(baslik);
    kutu->addWidget(m_tarayici, 1);
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setAccessibleName(kapat->text());
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    kutu->addWidget(kapat, 0, Qt::AlignRight);
}

void WebPencere::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A show event can come again after the window was hidden; the flag keeps the page the user
    // has reached instead of loading the first address anew.
    if (!m_gitti) {
        m_gitti = true;
        m_tarayici->load(m_adres);
    }
}

} // namespace bx::ui

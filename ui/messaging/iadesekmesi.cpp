/*
 * Shows a fixed notice and uses the act of being shown as the trigger: showEvent calls TabIadeShow
 * on the IadeSayfasi object. That object is held by reference and must outlive the page.
 */
#include "ui/messaging/iadesekmesi.h"

#include "messaging/iadesayfasi.h"

#include <QLabel>
#include <QVBoxLayout>

namespace bx::ui {

IadeSekmesi::IadeSekmesi(messaging::IadeSayfasi &iade, std::function<void(const std::exception &)> hata, QWidget *parent)
    : QWidget(parent), m_iade(iade), m_hata(std::move(hata))
{
    setObjectName(QStringLiteral("İade"));
    setAccessibleName(QStringLiteral("İade"));
    lblBilgi = new QLabel(messaging::IadeSayfasi::kMetin, this);
    lblBilgi->setObjectName(QStringLiteral("lblIade"));
    lblBilgi->setAlignment(Qt::AlignCenter);
    QFont f = lblBilgi->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    lblBilgi->setFont(f);
    auto *kutu = new QVBoxLayout(this);
    kutu->addWidget(lblBilgi);
}

void IadeSekmesi::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // TabIadeShow: every showing is a new return request.
    try {
        m_iade.TabIadeShow();
    } catch (const std::exception &ex) {
        // An exception must not leave an event handler, so it is reported here and the page stays
        // visible.
        if (m_hata)
            m_hata(ex);
    }
}

} // namespace bx::ui

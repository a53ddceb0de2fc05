#pragma once
// The external catalogue page ("Repxpert"): the distributor's catalogue site,
// loaded on the page's first showing only.
#include <QString>

namespace bx::settings {
class TAyar;
}

namespace bx::messaging {

class KatalogSayfasi {
public:
    explicit KatalogSayfasi(const settings::TAyar &ayar) : m_ayar(ayar) {}
    // tabTeccatShow: true when the browser must go to adres() now.
    bool tabTeccatShow();
    bool yuklendi() const { return m_yuklendi; }
    QString adres() const;

private:
    const settings::TAyar &m_ayar;
    bool m_yuklendi = false;
};

} // namespace bx::messaging

#pragma once
// The remembered layout of the main window, kept for the current user under
// the installation's brand key: switches that the user sets on the pages and
// the column widths of the lists. Pages register what they own.
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QWidget;

namespace bx::ui {

class Grid;

class Yerlesim {
public:
    explicit Yerlesim(const QString &markaAnahtari);

    void anahtarEkle(const QString &ad, QAbstractButton *anahtar);
    // A list's column widths, kept by field so that a column added or hidden
    // later does not move the others' widths.
    void listeEkle(const QString &ad, Grid *liste);
    void pencereEkle(QWidget *pencere);

    // Restores what was stored; missing values keep the design state.
    void geriYukle();
    void kaydet() const;

    QString markaAnahtari() const { return m_marka; }

private:
    QString m_marka;
    QList<QPair<QString, QPointer<QAbstractButton>>> m_anahtarlar;
    QList<QPair<QString, QPointer<Grid>>> m_listeler;
    QPointer<QWidget> m_pencere;
};

} // namespace bx::ui

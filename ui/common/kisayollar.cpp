/*
 * Maps each page key to the sequence that triggers it, taking copy from the platform's standard
 * binding; an unmatched value gives an empty sequence.
 */
#include "ui/common/kisayollar.h"

namespace bx::ui {

QKeySequence kisayolTusu(Kisayol k)
{
    switch (k) {
    case Kisayol::CariBazdaStokHareket: return QKeySequence(Qt::CTRL | Qt::Key_W);
    case Kisayol::StokHareket: return QKeySequence(Qt::CTRL | Qt::Key_Q);
    case Kisayol::Kopyala: return QKeySequence(QKeySequence::Copy);
    case Kisayol::SiparisGonder: return QKeySequence(Qt::Key_F9);
    }
    return {};
}

} // namespace bx::ui

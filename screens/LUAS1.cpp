/*
 * The area screen is the same SumScreen in Absolute mode, so parts of f below the axis add. Its
 * hint is one line.
 */
#include "screens/LUAS1.h"

namespace matematika {

TFORMLUAS::TFORMLUAS()
    : SumScreen({.formName = QStringLiteral("FORMLUAS"),
                 .caption = QStringLiteral("INTEGRAL  TERTENTU"),
                 .title = QStringLiteral("MENGHITUNG  LUAS  ANTARA  F((x)  DAN  SUMBU  X"),
                 .resultLabel = QStringLiteral("LUAS  ="),
                 .hint = {QStringLiteral(
                     "Mengenai simbul operator dan fungsi silakan lihat pada menu umum, kalkulator")}},
                SumMode::Absolute) {}

}  // namespace matematika

/*
 * The definite-integral screen is a SumScreen in Signed mode, so parts of f below the axis
 * subtract. Its hint takes two lines.
 */
#include "screens/INTTENTU.h"

namespace matematika {

TFORMTENTU::TFORMTENTU()
    : SumScreen({.formName = QStringLiteral("FORMTENTU"),
                 .caption = QStringLiteral("INTEGRAL  TERTENTU"),
                 .title = QStringLiteral("MENGHITUNG  INTEGRAL  TERTENTU"),
                 .resultLabel = QStringLiteral("nikai integral = "),
                 .hint = {QStringLiteral("Mengenai simbol operator dan fungsi"),
                          QStringLiteral("silakan lihat pada menu umum, kalkulator")}},
                SumMode::Signed) {}

}  // namespace matematika

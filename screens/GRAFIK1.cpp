/*
 * The unit-scale graph screen is wholly a GraphForm on the unit surface. The hint opens in label1
 * and closes in label3, hence label3First is false.
 */
#include "screens/GRAFIK1.h"

namespace matematika {

TSATUAN::TSATUAN()
    : GraphForm(plot::kUnitGraphSurface,
                {.formName = QStringLiteral("SATUAN"),
                 .caption = QStringLiteral("MENGGAMBAR  GRAFIK"),
                 .title = QStringLiteral("MENGGAMBAR  GRAFIK  SUATU  FUNGSI"),
                 .label1 = QStringLiteral("Mengenai simbul operator dan fungsi silakan lihat "),
                 .label3 = QStringLiteral("pada menu umum, kalkulator"),
                 .label3First = false}) {}

}  // namespace matematika

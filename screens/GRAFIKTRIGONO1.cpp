/*
 * The pi-scale graph screen is a GraphForm on the pi surface. Its hint opens in label3 and closes
 * in label1, the reverse of the unit screen, so label3First is true.
 */
#include "screens/GRAFIKTRIGONO1.h"

namespace matematika {

TGTRIGONO::TGTRIGONO()
    : GraphForm(plot::kPiGraphSurface, {.formName = QStringLiteral("GTRIGONO"),
                                        .caption = QStringLiteral("GRAFIK  TRIGONOMETRI"),
                                        .title = QStringLiteral("GRAFIK    FUNGSI  TRIGONOMETRI"),
                                        .label1 = QStringLiteral("silakan lihat pada menu umum, kalkulator"),
                                        .label3 = QStringLiteral("Mengenai simbol operator dan fungsi"),
                                        .label3First = true}) {}

}  // namespace matematika

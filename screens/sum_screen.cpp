#include "screens/sum_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "app/text_bridge.h"
#include "screens/apply_outcome.h"
#include "screens/formula_page.h"

namespace matematika {

ScreenOutcome AreaOrIntegral(const FieldTexts& fields, SumMode mode, const Separators& separators,
                             RunControl* control) {
  return RecordOutcome([&](ScreenOutcome& outcome) {
    const SampleSumOutcome sum = SampleSum(TextOf(fields, "EDX"), TextOf(fields, "EDX1"),
                                           TextOf(fields, "EDFUNGSI"), mode, {}, control);
    if (sum.cancelled) return;
    if (sum.stopped) {
      outcome.message = sum.message;
    } else {
      outcome.texts.emplace_back("EDHASIL", FormatDisplay("%8.2n", sum.sum, separators));
    }
  });
}

SumScreen::SumScreen(const Captions& captions, SumMode mode)
    : Form(captions.formName, captions.caption), mode_(mode) {
  // The bounds keep the case of what is typed and have no length limit.
  EDX = MakeEdit(QStringLiteral("EDX"));
  EDX1 = MakeEdit(QStringLiteral("EDX1"));
  EDFUNGSI = MakeEdit(QStringLiteral("EDFUNGSI"));
  SetUpFormulaField(EDFUNGSI);
  EDFUNGSI->setMinimumWidth(360);
  EDHASIL = MakeEdit(QStringLiteral("EDHASIL"));
  EDHASIL->setReadOnly(true);
  EDHASIL->setFixedPitch();

  QPushButton* JALANKAN =
      MakeButton(QStringLiteral("JALANKAN"), QStringLiteral("OK"), [this] { JALANKANClick(); });
  QPushButton* BTSELESAI =
      MakeButton(QStringLiteral("BTSELESAI"), QStringLiteral("SELESAI"), [this] { CloseScreen(); });

  auto* title = MakeTitle(captions.title);

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("Dari  X  ="), this), 0, 0);
  fields->addWidget(EDX, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("Sampai  X  ="), this), 0, 2);
  fields->addWidget(EDX1, 0, 3);
  fields->addWidget(new QLabel(QStringLiteral("F(x)  ="), this), 1, 0);
  fields->addWidget(EDFUNGSI, 1, 1, 1, 4);
  fields->addWidget(new QLabel(captions.resultLabel, this), 2, 0);
  fields->addWidget(EDHASIL, 2, 1);
  fields->setColumnStretch(4, 1);

  auto* hint = new QHBoxLayout;
  for (const QString& text : captions.hint) hint->addWidget(new QLabel(text, this));
  hint->addStretch(1);

  LayOutFormulaPage(*this, title, fields, {ButtonRow({JALANKAN, BTSELESAI}), hint});

  SetEnterChain({{EDX, EDX1}, {EDX1, EDFUNGSI}, {EDFUNGSI, EDHASIL}});
  SetTabOrder({EDX, JALANKAN, EDFUNGSI, EDHASIL, BTSELESAI, EDX1});
}

void SumScreen::JALANKANClick() {
  ApplyInBackground(*this, AreaOrIntegral, ReadFields(*this, {"EDX", "EDX1", "EDFUNGSI"}), mode_,
                    UserSeparators());
}

}  // namespace matematika

#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/text_bridge.h"
#include "plot/axes.h"
#include "plot/raster.h"
#include "plot/surface.h"
#include "screens/F1hyperBOLA.h"
#include "screens/F1paraBOLA.h"
#include "screens/F2hyperBOLA.h"
#include "screens/F2paraBOLA.h"
#include "screens/FBOLA.h"
#include "screens/FELIP.h"
#include "tools/driver/session.h"

// The conic-section screens driven as a user drives them: the intro's OK, a
// menu command, numbers pasted into the equation's fields, the buttons.
namespace matematika {

using Pixels = std::set<std::pair<int, int>>;

class ConicWindow : public ::testing::Test {
 protected:
  ConicWindow() : session_(Screens()) {
    session_.Click("TFRMKUNCI", "Button2");  // the intro's OK shows the main menu
    session_.TakeBoxes();
  }

  static std::vector<ScreenEntry> Screens() {
    return {{"TPARA1", [] { return static_cast<Form*>(new TPARA1); }},
            {"Thyper2", [] { return static_cast<Form*>(new Thyper2); }},
            {"TPARA2", [] { return static_cast<Form*>(new TPARA2); }},
            {"TBOLA", [] { return static_cast<Form*>(new TBOLA); }},
            {"TELIPS", [] { return static_cast<Form*>(new TELIPS); }},
            {"THYPER1", [] { return static_cast<Form*>(new THYPER1); }}};
  }

  void Open(const QString& command) { session_.Menu(command); }

  void Enter(const QString& form, std::initializer_list<std::pair<QString, QString>> texts) {
    for (const auto& [name, text] : texts) session_.Set(form, name, text);
  }

  // Presses a button and returns the boxes it showed.
  std::vector<testing::Box> Press(const QString& form, const QString& button) {
    session_.Click(form, button);
    return session_.TakeBoxes();
  }

  QJsonObject Dump(const QString& form) { return session_.DumpForm(form); }

  // Texts as std::string, which failures print readably.
  std::string Text(const QString& form, const QString& field) {
    return Dump(form)["fields"].toObject()[field].toObject()["text"].toString().toStdString();
  }

  std::string ButtonCaption(const QString& form, const QString& button) {
    return Dump(form)["buttons"].toObject()[button].toString().toStdString();
  }

  Pixels Black(const QString& form) {
    Pixels black;
    for (const QJsonValue pixel : Dump(form)["picture"].toObject()["black"].toArray()) {
      black.emplace(pixel[0].toInt(), pixel[1].toInt());
    }
    return black;
  }

  // The pixels drawn since `before`.
  Pixels Added(const QString& form, const Pixels& before) {
    Pixels added;
    for (const auto& pixel : Black(form)) {
      if (!before.contains(pixel)) added.insert(pixel);
    }
    return added;
  }

  // The picture a screen starts with: its axes and ticks.
  static Pixels AxesAndTicks(const char* className) {
    const plot::Surface& surface = plot::SurfaceOf(className);
    plot::Raster raster(surface.width, surface.height);
    plot::DrawAxesAndTicks(raster, surface.ticks);
    const auto black = raster.BlackPixels();
    return Pixels(black.begin(), black.end());
  }

  static bool ColumnIsBlack(const Pixels& black, int column, int height) {
    for (int row = 0; row < height; ++row) {
      if (!black.contains({column, row})) return false;
    }
    return true;
  }

  static bool RowIsBlack(const Pixels& black, int row, int width) {
    for (int column = 0; column < width; ++column) {
      if (!black.contains({column, row})) return false;
    }
    return true;
  }

  // A result text as written with the user's decimal separator.
  static std::string Number(const char* pointText) {
    return QString::fromLatin1(pointText)
        .replace('.', FromEngineText(UserSeparators().decimal))
        .toStdString();
  }

  static testing::Box ErrorBox(const char* text) {
    return {testing::Box::Kind::Error, QString::fromLatin1(kApplicationTitle), QString::fromLatin1(text)};
  }

  testing::Session session_;
};

}  // namespace matematika

#include "Shared1/graphics/displayattribute.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/PointSprites.h"
#include "platform/gl/SurfacelessGlContext.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/display/EDispAtt.h"
#include "source/display/ui/DDX_DispAtt.h"

#include <QCheckBox>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int kDispAttButtonId = 100;
constexpr int kDispAttCheckId = 101;

// A page with one check box and one colour button of the kind given; the
// point-size range of the buttons comes from a current OpenGL context.
class DisplayAttributeExchange : public ::testing::Test {
  protected:
    DisplayAttributeExchange() : context(8, 8) {
        zyl::opengl::ResetGlState();
        context.MakeCurrent();
        check = new QCheckBox(&page);
        zyl::mfc::SetDlgCtrlID(check, kDispAttCheckId);
    }
    template <class Button> Button *AddButton() {
        auto *button = new Button(&page);
        zyl::mfc::SetDlgCtrlID(button, kDispAttButtonId);
        return button;
    }
    template <class Attribute, class Exchange>
    void Run(bool save, Exchange exchange, Attribute &attribute, int colourId = kDispAttButtonId,
             int checkId = kDispAttCheckId) {
        CDataExchange dx(&page, save);
        exchange(&dx, colourId, checkId, attribute);
    }

    platform::SurfacelessGlContext context;
    QWidget page;
    QCheckBox *check = nullptr;
};

zyl::Color4 ExchangeColour(int r, int g, int b, int f = 0) {
    return zyl::Color4{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(f)};
}

TEST_F(DisplayAttributeExchange, ALineShowsAndTakesItsWidthStyleColourAndDisplay) {
    auto *button = AddButton<zyl::CColorButtonLine>();
    EDispAttLine line;
    line.SetAll(true, ExchangeColour(10, 20, 30, 5), 4, 1);
    line.SetModified(false);
    Run(false, DDX_DispAttLine, line);
    EXPECT_EQ(button->GetColor(), 0x1E140Au);
    EXPECT_EQ(button->GetWidth(), 4);
    EXPECT_EQ(button->GetStyle(), 1);
    EXPECT_TRUE(check->isChecked());

    Run(true, DDX_DispAttLine, line);
    EXPECT_FALSE(line.IsModified()) << "nothing changed";

    button->SetWidth(7);
    button->SetColor(0x0000FF);
    check->setChecked(false);
    Run(true, DDX_DispAttLine, line);
    EXPECT_EQ(line.width, 7);
    EXPECT_EQ(line.GetColor(), ExchangeColour(255, 0, 0, 5)) << "the fourth byte stays";
    EXPECT_FALSE(line.GetDisplay());
    EXPECT_TRUE(line.IsModified());
}

TEST_F(DisplayAttributeExchange, SavingFollowsEachKindsColourRule) {
    auto *plain = AddButton<zyl::CColorButton>();
    plain->SetColor(0x00FF00);

    // A point with a plain button takes neither colour nor radius.
    EDispAttPoint point;
    point.SetAll(true, ExchangeColour(1, 2, 3), 3);
    point.SetModified(false);
    Run(true, DDX_DispAttPoint, point, kDispAttButtonId, -1);
    EXPECT_EQ(point.GetColor(), ExchangeColour(1, 2, 3));
    EXPECT_EQ(point.radius, 3);
    EXPECT_FALSE(point.IsModified());

    // A plain attribute takes the colour of any button.
    EDispAtt any;
    any.SetModified(false);
    Run(true, DDX_DispAtt, any, kDispAttButtonId, -1);
    EXPECT_EQ(any.GetColor(), ExchangeColour(0, 255, 0));
    EXPECT_TRUE(any.IsModified());

    // A fill without button or check box stores its own colour again.
    EDispAttFill fill;
    fill.SetAll(false, ExchangeColour(9, 8, 7, 6), 4);
    fill.SetModified(false);
    Run(true, DDX_DispAttFill, fill, -1, -1);
    EXPECT_EQ(fill.GetColor(), ExchangeColour(9, 8, 7, 6));
    EXPECT_FALSE(fill.GetDisplay());
    EXPECT_FALSE(fill.IsModified());
}

TEST_F(DisplayAttributeExchange, PointAndSymbolSizesStayInTheOpenGlRange) {
    const int largest = int(zyl::opengl::PointSize::Instance().GetMax());
    auto *button = AddButton<zyl::CColorButtonSymbol>();
    EDispAttSymbol symbol;
    symbol.SetAll(true, ExchangeColour(0, 0, 0), largest + 50, 6);
    Run(false, DDX_DispAttSymbol, symbol);
    EXPECT_EQ(button->GetSize(), largest);
    EXPECT_EQ(button->GetSymbol(), 6);
    Run(true, DDX_DispAttSymbol, symbol);
    EXPECT_EQ(symbol.size, largest);

    zyl::CColorButtonPoint point;
    point.SetRadius(-4);
    EXPECT_EQ(point.GetRadius(), int(zyl::opengl::PointSize::Instance().GetMin()));
}

TEST_F(DisplayAttributeExchange, AFontShowsItsSampleAndTakesTheButtonsFont) {
    auto *button = AddButton<zyl::CColorButtonText>();
    EDispAttFont text;
    text.SetColor(ExchangeColour(0, 0, 255));
    text.SetModified(false);
    Run(false, DDX_DispAttFont, text);
    EXPECT_EQ(button->text().toStdString(), "AaBbZz");
    EXPECT_EQ(button->GetColor(), 0xFF0000u);

    zyl::Font chosen;
    chosen.kind = zyl::Font::CUSTOM;
    chosen.description.lfHeight = -20;
    button->SetFontRecord(chosen);
    Run(true, DDX_DispAttFont, text);
    EXPECT_EQ(text.font.kind, zyl::Font::CUSTOM);
    EXPECT_EQ(text.font.description.lfHeight, -20);
    EXPECT_TRUE(text.IsModified());
}

TEST_F(DisplayAttributeExchange, AProgramWideAttributeTakesTheValuesOfTheButtonsKind) {
    auto *symbolButton = AddButton<zyl::CColorButtonSymbol>();
    zyl::displayattribute attribute;
    attribute.type = zyl::SYMBOL_ATT;
    attribute.u.symbol.symbolid = 3;
    attribute.u.symbol.size = 8;
    attribute.on = false;
    Run(false, DDX_DisplayAttribute, attribute);
    EXPECT_EQ(symbolButton->GetSymbol(), 3);
    EXPECT_EQ(symbolButton->GetSize(), 8);
    EXPECT_FALSE(check->isChecked());
    symbolButton->SetSymbol(5);
    symbolButton->SetColor(0x123456);
    check->setChecked(true);
    Run(true, DDX_DisplayAttribute, attribute);
    EXPECT_EQ(attribute.u.symbol.symbolid, 5);
    EXPECT_EQ(attribute.u.symbol.size, 8);
    EXPECT_EQ(attribute.color.ToColorRef(), 0x123456u);
    EXPECT_TRUE(attribute.on);

    // A plain colour button exchanges the colour alone.
    delete symbolButton;
    auto *plain = AddButton<zyl::CColorButton>();
    plain->SetColor(0x0000FF);
    Run(true, DDX_DisplayAttribute, attribute);
    EXPECT_EQ(attribute.color.ToColorRef(), 0x0000FFu);
    EXPECT_EQ(attribute.u.symbol.symbolid, 5);
}

} // namespace

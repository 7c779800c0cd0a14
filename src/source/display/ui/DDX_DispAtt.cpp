#include "source/display/ui/DDX_DispAtt.h"

#include "Shared1/graphics/displayattribute.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "shared/mfc/ui/ColorButtonText.h"
#include "source/display/EDispAtt.h"

#include <cstring>
#include <vector>

namespace {

// When saving stores the button's colour in the attribute.
enum class DispAttColourRule { WithAnyButton, WithMatchingButton, Always };

const char *const kDispAttSampleText = "AaBbZz";

// The part every kind shares: display and colour, then the kind's values
// through `values` (their state, to see a change), `take` (saving, from a
// matching button) and `show` (loading, into it).
template <class Button, class Values, class Take, class Show>
void ExchangeDispAtt(CDataExchange *pDX, int colourId, int checkId, EDispAtt &attribute,
                     DispAttColourRule rule, Values values, Take take, Show show) {
    const zyl::Color4 colourBefore = attribute.GetColor();
    const bool displayBefore = attribute.GetDisplay();
    const std::vector<int> valuesBefore = values();
    unsigned char display = attribute.GetDisplay() ? 1 : 0;
    zyl::Color4 colour = attribute.GetColor();
    if (checkId >= 0)
        DDX_CheckByte(pDX, checkId, display);
    Button *button = nullptr;
    if (colourId >= 0) {
        std::uint32_t value = colour.ToColorRef();
        zyl::DDX_ColorButton(pDX, colourId, value);
        colour.SetColorRef(value);
        button = dynamic_cast<Button *>(pDX->PrepareCtrl(colourId));
    }
    if (!pDX->m_bSaveAndValidate) {
        if (button)
            show(*button);
        return;
    }
    if (checkId >= 0)
        attribute.SetDisplay(display != 0);
    if (rule == DispAttColourRule::Always ||
        (colourId >= 0 && (rule == DispAttColourRule::WithAnyButton || button)))
        attribute.SetColor(colour);
    if (button)
        take(*button);
    const zyl::Color4 after = attribute.GetColor();
    if (after.r != colourBefore.r || after.g != colourBefore.g || after.b != colourBefore.b ||
        attribute.GetDisplay() != displayBefore || values() != valuesBefore)
        attribute.SetModified(true);
}

} // namespace

void DDX_DispAtt(CDataExchange *pDX, int colourId, int checkId, EDispAtt &attribute) {
    ExchangeDispAtt<zyl::CColorButton>(
        pDX, colourId, checkId, attribute, DispAttColourRule::WithAnyButton,
        [] { return std::vector<int>{}; }, [](zyl::CColorButton &) {}, [](zyl::CColorButton &) {});
}

void DDX_DispAttPoint(CDataExchange *pDX, int colourId, int checkId, EDispAttPoint &attribute) {
    ExchangeDispAtt<zyl::CColorButtonPoint>(
        pDX, colourId, checkId, attribute, DispAttColourRule::WithMatchingButton,
        [&] { return std::vector<int>{attribute.radius}; },
        [&](zyl::CColorButtonPoint &button) { attribute.radius = button.GetRadius(); },
        [&](zyl::CColorButtonPoint &button) { button.SetRadius(attribute.radius); });
}

void DDX_DispAttLine(CDataExchange *pDX, int colourId, int checkId, EDispAttLine &attribute) {
    ExchangeDispAtt<zyl::CColorButtonLine>(
        pDX, colourId, checkId, attribute, DispAttColourRule::WithAnyButton,
        [&] {
            return std::vector<int>{attribute.width, attribute.style};
        },
        [&](zyl::CColorButtonLine &button) {
            attribute.style = button.GetStyle();
            attribute.width = button.GetWidth();
        },
        [&](zyl::CColorButtonLine &button) {
            button.SetWidth(attribute.width);
            button.SetStyle(attribute.style);
        });
}

void DDX_DispAttFont(CDataExchange *pDX, int colourId, int checkId, EDispAttFont &attribute) {
    const zyl::Font fontBefore = attribute.font;
    ExchangeDispAtt<zyl::CColorButtonText>(
        pDX, colourId, checkId, attribute, DispAttColourRule::WithMatchingButton,
        [&] {
            return std::vector<int>{attribute.fillColor.r, attribute.fillColor.g,
                                    attribute.fillColor.b, attribute.useFill};
        },
        [&](zyl::CColorButtonText &button) {
            attribute.font = button.GetFontRecord();
            if (std::memcmp(&attribute.font, &fontBefore, sizeof fontBefore) != 0)
                attribute.SetModified(true);
        },
        [&](zyl::CColorButtonText &button) {
            button.SetFontRecord(attribute.font);
            button.SetSampleText(kDispAttSampleText);
        });
}

void DDX_DispAttSymbol(CDataExchange *pDX, int colourId, int checkId, EDispAttSymbol &attribute) {
    ExchangeDispAtt<zyl::CColorButtonSymbol>(
        pDX, colourId, checkId, attribute, DispAttColourRule::WithMatchingButton,
        [&] {
            return std::vector<int>{attribute.size, attribute.symbolId};
        },
        [&](zyl::CColorButtonSymbol &button) {
            attribute.size = button.GetSize();
            attribute.symbolId = button.GetSymbol();
        },
        [&](zyl::CColorButtonSymbol &button) {
            button.SetSize(attribute.size);
            button.SetSymbol(attribute.symbolId);
        });
}

void DDX_DispAttFill(CDataExchange *pDX, int colourId, int checkId, EDispAttFill &attribute) {
    ExchangeDispAtt<zyl::CColorButtonPattern>(
        pDX, colourId, checkId, attribute, DispAttColourRule::Always,
        [&] { return std::vector<int>{attribute.pattern}; },
        [&](zyl::CColorButtonPattern &button) { attribute.pattern = button.GetPattern(); },
        [&](zyl::CColorButtonPattern &button) { button.SetPattern(attribute.pattern); });
}

void DDX_DisplayAttribute(CDataExchange *pDX, int colourId, int checkId,
                          zyl::displayattribute &attribute) {
    if (checkId >= 0)
        DDX_CheckBool(pDX, checkId, attribute.on);
    if (colourId < 0)
        return;
    std::uint32_t colour = attribute.color.ToColorRef();
    zyl::DDX_ColorButton(pDX, colourId, colour);
    if (pDX->m_bSaveAndValidate)
        attribute.color.SetColorRef(colour);
    const bool save = pDX->m_bSaveAndValidate;
    QWidget *control = pDX->PrepareCtrl(colourId);
    if (auto *text = dynamic_cast<zyl::CColorButtonText *>(control)) {
        if (save) {
            attribute.m_font = std::make_shared<zyl::Font>(text->GetFontRecord());
        } else {
            text->SetFontRecord(attribute.m_font ? *attribute.m_font
                                                 : *zyl::GetDefaultFontRecord());
            text->SetSampleText(kDispAttSampleText);
        }
    } else if (auto *line = dynamic_cast<zyl::CColorButtonLine *>(control)) {
        if (save) {
            attribute.u.line.width = line->GetWidth();
            attribute.u.line.style = line->GetStyle();
        } else {
            line->SetWidth(attribute.u.line.width);
            line->SetStyle(attribute.u.line.style);
        }
    } else if (auto *point = dynamic_cast<zyl::CColorButtonPoint *>(control)) {
        if (save)
            attribute.u.point.radius = point->GetRadius();
        else
            point->SetRadius(attribute.u.point.radius);
    } else if (auto *symbol = dynamic_cast<zyl::CColorButtonSymbol *>(control)) {
        if (save) {
            attribute.u.symbol.size = symbol->GetSize();
            attribute.u.symbol.symbolid = symbol->GetSymbol();
        } else {
            symbol->SetSize(attribute.u.symbol.size);
            symbol->SetSymbol(attribute.u.symbol.symbolid);
        }
    }
}

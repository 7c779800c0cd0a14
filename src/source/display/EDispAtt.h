#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/fonts/Font.h"
#include "zydf/ZfHid.h"

#include <memory>
#include <string>

// A display option page's copy of one program-wide display attribute: its
// kind, whether it is drawn, its colour and the values of its kind. It
// writes itself to the settings file and to a model data file; the drawing
// code never reads it.
class EDispAtt {
  public:
    enum Kind : int { Plain = 0, Point = 1, Line = 2, Text = 3, Symbol = 4, Fill = 5 };

    EDispAtt() = default;
    virtual ~EDispAtt() = default;
    EDispAtt(const EDispAtt &) = default;
    EDispAtt &operator=(const EDispAtt &) = default;

    // Keys are "Display <name>", "<name> Color" and those of the kind.
    virtual void Serialize(const std::string &section, const std::string &name, bool write);
    void Set(bool display, zyl::Color4 colour);
    // A group called `name` under the parent holding one-value int properties.
    virtual void WriteToFile(zf_hid_t parent, const std::string &name, int compression) const;
    // A missing group leaves the attribute; a missing property its value; the
    // colour changes only when all three of its parts are there.
    virtual void ReadFromFile(zf_hid_t parent, const std::string &name);
    void SetModified(bool modified) { m_modified = modified; }
    bool IsModified() const { return m_modified; }
    void SetColor(zyl::Color4 colour) { m_color = colour; }
    // Red in the low byte, the fourth byte in the high one.
    void SetColor(std::uint32_t colour);
    zyl::Color4 GetColor() const { return m_color; }
    void SetDisplay(bool display) { m_display = display; }
    bool GetDisplay() const { return m_display; }
    int GetKind() const { return m_kind; }

  protected:
    explicit EDispAtt(Kind kind) : m_kind(kind) {}

    // The kind's own properties inside the open group.
    virtual void WriteKindValues(zf_hid_t, int) const {}
    virtual void ReadKindValues(zf_hid_t) {}

  private:
    int m_kind = Plain;
    bool m_display = true;
    zyl::Color4 m_color;
    bool m_modified = true;
};

class EDispAttPoint : public EDispAtt {
  public:
    EDispAttPoint() : EDispAtt(Point) {}
    void Serialize(const std::string &section, const std::string &name, bool write) override;
    void SetAll(bool display, zyl::Color4 colour, int radius);

    int radius = 0;

  protected:
    void WriteKindValues(zf_hid_t group, int compression) const override;
    void ReadKindValues(zf_hid_t group) override;
};

class EDispAttLine : public EDispAtt {
  public:
    EDispAttLine() : EDispAtt(Line) {}
    void Serialize(const std::string &section, const std::string &name, bool write) override;
    void SetAll(bool display, zyl::Color4 colour, int width, int style);

    int width = 1;
    int style = 0;

  protected:
    void WriteKindValues(zf_hid_t group, int compression) const override;
    void ReadKindValues(zf_hid_t group) override;
};

// Its font, fill colour and fill switch live in the settings file only.
class EDispAttFont : public EDispAtt {
  public:
    EDispAttFont();
    void Serialize(const std::string &section, const std::string &name, bool write) override;
    void SetAll(bool display, zyl::Color4 colour, std::shared_ptr<zyl::Font> font);

    zyl::Font font;
    zyl::Color4 fillColor;
    int useFill = 0;
};

class EDispAttSymbol : public EDispAtt {
  public:
    EDispAttSymbol() : EDispAtt(Symbol) {}
    void Serialize(const std::string &section, const std::string &name, bool write) override;
    void SetAll(bool display, zyl::Color4 colour, int size, int symbolId);

    int size = 0;
    int symbolId = 0;

  protected:
    void WriteKindValues(zf_hid_t group, int compression) const override;
    void ReadKindValues(zf_hid_t group) override;
};

class EDispAttFill : public EDispAtt {
  public:
    EDispAttFill() : EDispAtt(Fill) {}
    void Serialize(const std::string &section, const std::string &name, bool write) override;
    void SetAll(bool display, zyl::Color4 colour, int pattern);

    int pattern = 0;

  protected:
    void WriteKindValues(zf_hid_t group, int compression) const override;
    void ReadKindValues(zf_hid_t group) override;
};

#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// Data members listed in a labelled group that writes them to a text stream
// and reads them back in the same order; the label is written first and
// checked when reading, so text written under another label is refused.
namespace zyl {

class MemberBase {
  public:
    virtual void Write(std::ostream &out) const = 0;
    virtual void Read(std::istream &in) = 0;

  protected:
    // Members are data members of their owner, never deleted through here.
    ~MemberBase() = default;
};

// A group does not own its members: they are members of the object that
// holds the group. A copy would still point at the original's members, so
// groups cannot be copied.
class MemberGroup {
  public:
    explicit MemberGroup(const std::string &name);
    MemberGroup(const MemberGroup &) = delete;
    MemberGroup &operator=(const MemberGroup &) = delete;

    void Add(MemberBase *member);
    // " name value value ...", with nothing after the last value.
    void Write(std::ostream &out) const;
    // Throws std::runtime_error "Error: Expected <name> not <word>" when the
    // label differs (the members are then untouched), and "Cannot get
    // value." when a member leaves the stream bad.
    void Read(std::istream &in);

  private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

template <class T> class MemberValue : public MemberBase {
  public:
    T value{};

    void Write(std::ostream &out) const override {
        out << ' ';
        if constexpr (std::is_base_of_v<MemberGroup, T>)
            value.Write(out);
        else
            out << value;
    }

    // A value that does not parse only fails the stream; the next member's
    // read then fails too.
    void Read(std::istream &in) override {
        if constexpr (std::is_base_of_v<MemberGroup, T>)
            value.Read(in);
        else
            in >> value;
        if (in.bad())
            throw std::runtime_error("Cannot get value.");
    }
};

} // namespace zyl

#pragma once

namespace zyl {

// One process-wide value per class: `class Cells : public zyl::SetGet<Cells,
// int> {};` then Cells::Set(5) and Cells::Get(). Unset, the value is T's
// default.
template <class Owner, class T> class SetGet {
  public:
    static void Set(const T &value) { Access(&value); }
    static T Get() { return Access(nullptr); }

  private:
    static T &Access(const T *newValue) {
        static T value{};
        if (newValue)
            value = *newValue;
        return value;
    }
};

} // namespace zyl

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

// Creates objects of derived classes by number. A class registers a creator
// under its key at start-up; code then asks for an object of key k without
// knowing the class. One registry per base class and creator signature.
template <typename Base, typename Signature> class FactoryRegistry;

template <typename Base, typename... Args>
class FactoryRegistry<Base, std::shared_ptr<Base>(Args...)> {
  public:
    using Key = std::uint64_t;
    using Creator = std::function<std::shared_ptr<Base>(Args...)>;
    using Map = std::unordered_map<Key, Creator>;

    static Map &Entries() {
        static Map entries;
        return entries;
    }

    // A later registration under the same key replaces the earlier one.
    // Returns true, so that it can initialise a static.
    static bool Register(Key key, Creator creator) {
        Entries()[key] = std::move(creator);
        return true;
    }

    // A creator of Derived from the signature's arguments followed by fixed
    // ones.
    template <typename Derived, typename... Fixed> static Creator MakeCreator(Fixed... fixed) {
        return [fixed...](Args... args) -> std::shared_ptr<Base> {
            return std::make_shared<Derived>(args..., fixed...);
        };
    }

    // Throws std::out_of_range naming the key when nothing is registered
    // under it; the registry is left as it was.
    static std::shared_ptr<Base> Create(Key key, Args... args) {
        const auto found = Entries().find(key);
        if (found == Entries().end() || !found->second)
            throw std::out_of_range("No class is registered under the key " + std::to_string(key) +
                                    ".");
        return found->second(args...);
    }

    // Calls every creator once and drops the objects.
    static void CreateAll(Args... args) {
        for (const auto &[key, creator] : Entries())
            if (creator)
                creator(args...);
    }
};

// Objects of the static registry: creating StaticMetadataClass<T> under its
// key leaves the key in StaticMetadataClass<T>::m_staticVar.
class StaticMetadata {
  public:
    virtual ~StaticMetadata() = default;
};

template <typename T> class StaticMetadataClass : public StaticMetadata {
  public:
    explicit StaticMetadataClass(const std::uint64_t &key) { m_staticVar = key; }
    static inline std::uint64_t m_staticVar = 0;
};

using theStaticRegistry =
    FactoryRegistry<StaticMetadata, std::shared_ptr<StaticMetadata>(const std::uint64_t &)>;

// Registers StaticMetadataClass<T> under the key in the static registry.
template <typename T> bool RegisterStaticMetadata(std::uint64_t key) {
    return theStaticRegistry::Register(key,
                                       theStaticRegistry::MakeCreator<StaticMetadataClass<T>>());
}

// Creates every entry of the static registry with its own key.
inline void CreateAllStaticMetadata() {
    for (const auto &[key, creator] : theStaticRegistry::Entries())
        if (creator)
            creator(key);
}

#include "Shared1/autoreg/factoryregistry.h"
#include "Shared1/autoreg/typedata.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct One {};
struct Two {};
struct Three {};

} // namespace

TYPEDATA_REGISTER(One);
TYPEDATA_REGISTER(Two);
TYPEDATA_REGISTER(Three);

namespace {

struct Shape {
    virtual ~Shape() = default;
    virtual int Number() const { return 0; }
};
struct Square : Shape {
    int Number() const override { return 1; }
};
struct Circle : Shape {
    int Number() const override { return 2; }
};
using ShapeRegistry = FactoryRegistry<Shape, std::shared_ptr<Shape>()>;
const bool shapesRegistered = ShapeRegistry::Register(0, ShapeRegistry::MakeCreator<Shape>()) &&
                              ShapeRegistry::Register(1, ShapeRegistry::MakeCreator<Square>()) &&
                              ShapeRegistry::Register(2, ShapeRegistry::MakeCreator<Circle>());

struct Named {
    explicit Named(std::string text, int number = 0) : text(std::move(text)), number(number) {}
    virtual ~Named() = default;
    std::string text;
    int number;
};
struct Labelled : Named {
    using Named::Named;
};
using NamedRegistry = FactoryRegistry<Named, std::shared_ptr<Named>(const std::string &)>;
const bool namedRegistered = NamedRegistry::Register(1, NamedRegistry::MakeCreator<Named>()) &&
                             NamedRegistry::Register(3, NamedRegistry::MakeCreator<Labelled>(10));

struct MetaA {};
struct MetaB {};
struct MetaC {};
const bool metadataRegistered = RegisterStaticMetadata<MetaA>(0) &&
                                RegisterStaticMetadata<MetaB>(1) &&
                                RegisterStaticMetadata<MetaC>(2);

TEST(typedata, NumbersFollowTheRegistrations) {
    EXPECT_EQ(typedata<Two>::val(), typedata<One>::val() + 1);
    EXPECT_EQ(typedata<Three>::val(), typedata<One>::val() + 2);
    EXPECT_EQ(One_ENUM, typedata<One>::val());
    EXPECT_EQ(Three_ENUM, typedata<Three>::val());
    EXPECT_EQ(typedata<Two>::name(), "Two");
    EXPECT_EQ(typedata<Two>::Register("Again"), Two_ENUM);
    EXPECT_EQ(typedata<Two>::name(), "Two");
}

TEST(FactoryRegistry, CreatesTheClassOfEachKey) {
    ASSERT_TRUE(shapesRegistered && namedRegistered);
    for (int key : {0, 1, 2})
        EXPECT_EQ(ShapeRegistry::Create(static_cast<std::uint64_t>(key))->Number(), key);

    const auto named = NamedRegistry::Create(1, "river");
    EXPECT_EQ(named->text, "river");
    const auto labelled = NamedRegistry::Create(3, "basin");
    EXPECT_NE(dynamic_cast<Labelled *>(labelled.get()), nullptr);
    EXPECT_EQ(labelled->text, "basin");
    EXPECT_EQ(labelled->number, 10);
}

TEST(FactoryRegistry, UnknownKeyNamesTheKeyAndInsertsNothing) {
    const std::size_t before = ShapeRegistry::Entries().size();
    try {
        ShapeRegistry::Create(77);
        FAIL() << "no error";
    } catch (const std::out_of_range &error) {
        EXPECT_NE(std::string(error.what()).find("77"), std::string::npos) << error.what();
    }
    EXPECT_EQ(ShapeRegistry::Entries().size(), before);
    EXPECT_EQ(ShapeRegistry::Entries().count(77), 0u);
}

TEST(FactoryRegistry, StaticMetadataTakesItsKeys) {
    ASSERT_TRUE(metadataRegistered);
    EXPECT_EQ(theStaticRegistry::Entries().size(), 3u);
    StaticMetadataClass<MetaA>::m_staticVar = 99;
    StaticMetadataClass<MetaB>::m_staticVar = 99;
    StaticMetadataClass<MetaC>::m_staticVar = 99;
    CreateAllStaticMetadata();
    EXPECT_EQ(StaticMetadataClass<MetaA>::m_staticVar, 0u);
    EXPECT_EQ(StaticMetadataClass<MetaB>::m_staticVar, 1u);
    EXPECT_EQ(StaticMetadataClass<MetaC>::m_staticVar, 2u);
}

} // namespace

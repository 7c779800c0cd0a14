#include "Shared1/dataio/ZylQXMLReader.h"

#include "Shared1/util/CustomMessageException.h"
#include "support/TestFiles.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

constexpr int kStartElement = 4;
constexpr int kEndDocument = 3;

// The message of the exception that reading on to `name` throws; empty when
// nothing is thrown.
std::string SearchError(dataio::ZylQXMLReader &reader, const std::string &name) {
    try {
        while (reader.ReadNextStartElement(name) == kStartElement) {
        }
    } catch (const zyl::CustomMessageException &error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(ZylQXMLReader, FindsStartElementsAndSkipsOthersWhole) {
    yvd_test::ScratchFolder folder;
    const auto path = folder.Write("doc.xml", "<?xml version=\"1.0\"?>\n"
                                              "<a>\n"
                                              "  <b><c id=\"inner\"/></b>\n"
                                              "  <c id=\"second\">text</c>\n"
                                              "  <d/>\n"
                                              "</a>\n");
    dataio::ZylQXMLReader reader(path.string());
    ASSERT_TRUE(reader.Open());
    EXPECT_EQ(reader.ReadNextStartElement(""), kStartElement);
    std::string name;
    EXPECT_TRUE(reader.ElementName(name));
    EXPECT_EQ(name, "a");

    EXPECT_EQ(reader.ReadNextStartElement("c"), kStartElement);
    EXPECT_EQ(reader.Reader()->attributes().value("id").toString().toStdString(), "second");
    EXPECT_EQ(reader.Reader()->readElementText().toStdString(), "text");

    EXPECT_EQ(reader.ReadNextStartElement("missing"), kEndDocument);
    EXPECT_EQ(reader.TokenType(), kEndDocument);
    reader.ElementName(name);
    EXPECT_EQ(name, "d");
    EXPECT_EQ(reader.ReadNextStartElement(""), kEndDocument);
}

TEST(ZylQXMLReader, BrokenDocumentsThrowWithKindAndLine) {
    yvd_test::ScratchFolder folder;
    struct Case {
        const char *text;
        const char *prefix;
    };
    const Case cases[] = {
        {"<a>\n<b>\n<c>", "PrematureEndOfDocument Error: Line- "},
        {"<a>\n<b>\n</c>\n</a>\n", "NotWellFormed Error: Line- 3 Error- "},
    };
    for (const Case &c : cases) {
        const auto path = folder.Write("broken.xml", c.text);
        dataio::ZylQXMLReader reader(path.string());
        ASSERT_TRUE(reader.Open());
        const std::string message = SearchError(reader, "none");
        EXPECT_EQ(message.rfind(c.prefix, 0), 0u) << message;
        EXPECT_GT(message.size(), std::string(c.prefix).size()) << message;
    }
}

TEST(ZylQXMLReader, CallersRaiseTheirOwnErrors) {
    yvd_test::ScratchFolder folder;
    const auto path = folder.Write("doc.xml", "<LandXML>\n<Surfaces/>\n</LandXML>\n");
    dataio::ZylQXMLReader reader(path.string());
    reader.RaiseError("before opening"); // nothing to report yet
    EXPECT_EQ(reader.ReadNextStartElement("Surfaces"), kEndDocument);
    EXPECT_EQ(reader.Reader(), nullptr);

    ASSERT_TRUE(reader.Open());
    ASSERT_EQ(reader.ReadNextStartElement("LandXML"), kStartElement);
    ASSERT_EQ(reader.ReadNextStartElement("Surfaces"), kStartElement);
    try {
        reader.RaiseError("Missing file elements");
        FAIL();
    } catch (const zyl::CustomMessageException &error) {
        EXPECT_STREQ(error.what(), "Custom Error: Line- 2 Error- Missing file elements");
    }

    dataio::ZylQXMLReader missing((folder.Path() / "nothing.xml").string());
    EXPECT_FALSE(missing.Open());
}

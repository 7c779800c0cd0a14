#include "shared/image/OnlineSources.h"

#include "Shared1/filesystem/Directories.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_minixml.h>

#include <strings.h>

#include <memory>

namespace zyl::Image2 {

namespace {

struct OnlineSourceEntry {
    std::string name;
    std::string definition;
};

std::vector<OnlineSourceEntry> ReadOnlineSources() {
    std::vector<OnlineSourceEntry> entries;
    // A missing or broken file offers no source; the dialog then lists none.
    CPLPushErrorHandler(CPLQuietErrorHandler);
    const std::unique_ptr<CPLXMLNode, decltype(&CPLDestroyXMLNode)> root(
        CPLParseXMLFile(OnlineSourceFilePath().c_str()), &CPLDestroyXMLNode);
    CPLPopErrorHandler();
    const CPLXMLNode *list = root ? CPLGetXMLNode(root.get(), "=OnlineMapSources") : nullptr;
    if (!list)
        return entries;
    for (const CPLXMLNode *node = list->psChild; node; node = node->psNext) {
        if (node->eType != CXT_Element || std::string(node->pszValue) != "Source")
            continue;
        const char *name = CPLGetXMLValue(node, "name", nullptr);
        const CPLXMLNode *definition = CPLGetXMLNode(node, "GDAL_WMS");
        if (!name || !definition)
            continue;
        // Serialise the definition alone, without its following siblings.
        CPLXMLNode copy = *definition;
        copy.psNext = nullptr;
        char *text = CPLSerializeXMLTree(&copy);
        entries.push_back({name, text});
        CPLFree(text);
    }
    return entries;
}

} // namespace

std::string &OnlineSourceFilePath() {
    static std::string path = zyl_filesystem::ProgramDirectory() + "OnlineMapSources.xml";
    return path;
}

std::vector<std::string> GetAvailableOnlineSourceList() {
    std::vector<std::string> names;
    for (const OnlineSourceEntry &entry : ReadOnlineSources())
        names.push_back(entry.name);
    return names;
}

std::string OnlineSourceDefinition(const std::string &name) {
    for (const OnlineSourceEntry &entry : ReadOnlineSources())
        if (strcasecmp(entry.name.c_str(), name.c_str()) == 0)
            return entry.definition;
    return {};
}

} // namespace zyl::Image2

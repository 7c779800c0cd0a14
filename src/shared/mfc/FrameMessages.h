#pragma once

// The numbers of the messages the main frame and the graphics window answer.
namespace frame_messages {
constexpr int kAddRecentFile = 1084;           // wParam: address of the path text
constexpr int kEnsureRecentPlaceholder = 1085; // the recent-file entries in the File menu
constexpr int kSetRecentFileCount = 1086;      // wParam: count
constexpr int kCollectRecentFiles = 1087;      // lParam: address of a list of texts
constexpr int kLoadModuleMenu = 1130;          // wParam: menu number; answers 1 when refused
constexpr int kShowDynamicToolbar = 1131;      // wParam: module number
constexpr int kActivePlot = 1135;   // wParam: address of an int for the plot id; answers the chart
constexpr int kStatusPrompt = 1324; // wParam 0 clear, 1 red, 2 black; lParam text
constexpr int kSetOverrideCursor = 1328;
constexpr int kRedraw = 1332;
constexpr int kSetMessageString = 0x0362; // lParam: address of the text, or wParam a command
constexpr int kHasGraphicsWindow = 1530;
constexpr int kRequestNewProject = 1531;
} // namespace frame_messages

#pragma once
// Help topics. The help is a folder of HTML pages named after their topics, installed beside the
// program under the help file's base name; where none is installed the user is told so.
#include <QString>
#include <functional>

namespace HelpTopics {

// The help file the program names ("<program folder>/MarlowickV9.chm").
void SetHelpFile(const QString& AFileName);
QString HelpFile();

// The folder of HTML pages that stands for the help file: its path without the extension.
QString HelpFolder();

// Opens the topic's page. With a recorder set (tests), the topic goes to it instead.
void ShowTopic(const QString& ATopic);

using TRecorder = std::function<void(const QString& topic)>;
void SetRecorder(TRecorder ARecorder);  // empty: open pages again

}  // namespace HelpTopics

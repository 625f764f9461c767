// The command line, read before any window or display exists.
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {
constexpr int kExitUsage = 2;  // the usual status of a command given arguments it does not take
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty())
        args << QStringLiteral("zorbelo");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "A fairground shooting gallery for up to four players."));
    // "-reverse" is one unknown word, not the seven letters r, e, v, e, r, s, e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Our own help option: Qt's would also offer --help-all, which lists Qt options that never
    // reach Qt here.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    CommandLineResult result;
    const QString strProgram = args.first().section(QLatin1Char('/'), -1);
    if (!parser.parse(args)) {
        result.bRun = false;
        result.nExitCode = kExitUsage;
        result.strError = (strProgram + QStringLiteral(": ") + parser.errorText().simplified()).toStdString();
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.bRun = false;
        result.nExitCode = kExitUsage;
        result.strError = (strProgram + QStringLiteral(": ")
                           + QCoreApplication::translate("CommandLine", "unexpected argument '%1'.")
                                 .arg(parser.positionalArguments().first()))
                              .toStdString();
        return result;
    }
    if (parser.isSet(help)) {
        result.bRun = false;
        // With no application object yet, Qt cannot name the program itself.
        result.strOut = parser.helpText()
                            .replace(QStringLiteral("<executable_name>"), strProgram)
                            .toStdString();
    } else if (parser.isSet(version)) {
        result.bRun = false;
        result.strOut = (QCoreApplication::applicationName() + QLatin1Char(' ')
                         + QCoreApplication::applicationVersion() + QLatin1Char('\n'))
                            .toStdString();
    }
    return result;
}

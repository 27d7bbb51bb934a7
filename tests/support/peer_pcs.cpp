/*
 * Runs this test program several times at once as separate processes, each with its own home
 * folder and computer name but all pointed at one pet.mdb. Each child writes a ready marker and
 * waits in Peer_Wait_For_Go(); go() waits for the markers, then writes the file that releases them
 * together. failure() comes after go() and gathers the results.
 */
#include "tests/support/peer_pcs.h"

#include "platform/text_file.h"
#include "tests/support/temp_home.h"
#include "tests/support/wait_for.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kGoVariable = QStringLiteral("ZOLVARO_PEER_GO");
constexpr int kPeerMs = 3 * 60 * 1000;

// Parent and child both build the name here: go file "/h/go" and computer "PC1" give "/h/go.PC1".
QString Ready_Marker(const QString& go, const QString& pc)
{
    return go + QLatin1Char('.') + pc;
}

}  // namespace

PeerPcs::PeerPcs(const QString& home, const QStringList& pcs, const QString& filter,
                 const QProcessEnvironment& extra)
    : go_(home + QStringLiteral("go")), pcs_(pcs)
{
    for (const QString& pc : pcs) {
        const QString folder = home + pc + QLatin1Char('/');
        Write_File(folder + QStringLiteral("zolvaro.ini"),
                   Cp932_Encode(QStringLiteral("mdb_name,") + home + QStringLiteral("pet.mdb")) + "\r\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Inserted before the variables below, which therefore win over entries of the same name
        // in extra.
        environment.insert(extra);
        environment.insert(QStringLiteral("ZOLVARO_HOME"), folder);
        environment.insert(QStringLiteral("ZOLVARO_COMPUTER_NAME"), pc);
        environment.insert(kGoVariable, go_);
        auto& process = processes_.emplace_back(std::make_unique<QProcess>());
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    }
}

PeerPcs::~PeerPcs()
{
    for (const auto& process : processes_) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
}

bool PeerPcs::go()
{
    const bool ready = Wait_For([this] {
        return std::all_of(pcs_.cbegin(), pcs_.cend(),
                           [this](const QString& pc) { return QFileInfo::exists(Ready_Marker(go_, pc)); });
    });
    // Written even when a peer is not ready, so that those already waiting are released; the
    // result still reports the miss.
    Write_File(go_, "");
    return ready;
}

QString PeerPcs::failure()
{
    for (const auto& process : processes_) {
        // The limit of 180000 ms applies to each process in turn, not to all together.
        const bool ended = process->waitForFinished(kPeerMs);
        const QString output = QString::fromLocal8Bit(process->readAll());
        // Exit code 0 is not enough, since a filter that matches no test also ends with 0; exactly
        // one test must have passed.
        if (!ended || process->exitCode() != 0 || !output.contains(QStringLiteral("[  PASSED  ] 1 test.")))
            return output.isEmpty() ? QStringLiteral("a peer did not end") : output;
    }
    return QString();
}

bool Peer_Wait_For_Go()
{
    const QString go = qEnvironmentVariable(kGoVariable.toLatin1().constData());
    // Without the variable this run was not started as a peer, so it returns at once and writes no
    // marker.
    if (go.isEmpty())
        return false;
    // The marker must come before the wait, because go() holds back the go file while it waits for
    // it.
    Write_File(Ready_Marker(go, qEnvironmentVariable("ZOLVARO_COMPUTER_NAME")), "");
    return Wait_For([&go] { return QFileInfo::exists(go); });
}

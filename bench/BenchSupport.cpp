// The shared parts of the benchmarks: a real view with its world, the copy floor, child processes.
#include "BenchSupport.h"

#include "app/GameApp.h"
#include "app/GameDoc.h"
#include "app/GameView.h"
#include "app/MainFrame.h"
#include "graphics/Globals.h"
#include "graphics/Stage.h"
#include "platform/FreeMemory.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include <sys/resource.h>
#include <time.h>

ViewWorld::ViewWorld(int nWidth, int nHeight, unsigned nSeed)
    : m_pDoc(std::make_unique<CGameDoc>(nSeed)), m_pFrame(std::make_unique<CMainFrame>(*m_pDoc))
{
    View().SetTimeSource([this] { return m_nNowMs; });
    m_pFrame->resize(nWidth, nHeight);
    m_pFrame->show();
    QApplication::processEvents();
    ResizeView(nWidth, nHeight);
    View().OnInitialUpdate();  // the stage and the gallery
    QTimer::singleShot(0, [] {
        if (QWidget* pSplash = QApplication::activeModalWidget())
            pSplash->close();
    });
    View().OnInitialUpdate();  // the splash, closed at once
    QApplication::processEvents();
}

CGameView& ViewWorld::View()
{
    return *m_pFrame->GetView();
}

void ViewWorld::ResizeView(int nWidth, int nHeight)
{
    // The view gets the client size asked for, whatever the menu and status bars take.
    m_pFrame->resize(m_pFrame->size() + (QSize(nWidth, nHeight) - View().size()));
    QApplication::processEvents();
}

// The frame (with the view and its timer) goes before the world it draws.
ViewWorld::~ViewWorld()
{
    m_pFrame.reset();
    m_pDoc.reset();
}

MemcpyFloor::MemcpyFloor(std::size_t nCapacity)
    : m_src(std::make_unique<unsigned char[]>(nCapacity)),
      m_dst(std::make_unique<unsigned char[]>(nCapacity)), m_nCapacity(nCapacity)
{
    std::memset(m_src.get(), 0x5a, nCapacity);
    std::memset(m_dst.get(), 0, nCapacity);
}

void MemcpyFloor::Copy(std::size_t nBytes)
{
    std::memcpy(m_dst.get(), m_src.get(), std::min(nBytes, m_nCapacity));
    benchmark::DoNotOptimize(m_dst.get());
    benchmark::ClobberMemory();
}

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    auto seconds = [](const timeval& v) { return static_cast<double>(v.tv_sec) + v.tv_usec * 1e-6; };
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9 + seconds(children.ru_utime) +
           seconds(children.ru_stime);
}

double ClockCost()
{
    constexpr int kSamples = 201;
    std::vector<double> costs;
    costs.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double t0 = CpuSeconds();
        const double t1 = CpuSeconds();
        costs.push_back(t1 - t0);
    }
    std::nth_element(costs.begin(), costs.begin() + kSamples / 2, costs.end());
    return costs[kSamples / 2];
}

std::string RunChild(const std::string& strRole)
{
    const std::string strCommand =
        QCoreApplication::applicationFilePath().toStdString() + " --child=" + strRole + " 2>/dev/null";
    std::string strOut;
    if (FILE* p = popen(strCommand.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p) != nullptr)
            strOut += buf;
        pclose(p);
    }
    return strOut;
}

namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const char* pszField)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(pszField) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return 0;
}

// The game's start-up up to its first frame on screen, without the splash.
int ChildStartup(int argc, char** argv)
{
    QApplication app(argc, argv);
    KeepFewHelperThreads();  // as main does
    CGameApp game;
    game.InitInstance(false);
    QApplication::processEvents();
    std::fflush(stdout);
    std::_Exit(0);  // the tear-down is not part of the figure
}

// The least window that paints what the game's first frame paints: a main window of the game's
// size with a menu bar of two titles and a status bar showing a line of text, around one picture
// of its client size.
int ChildMinimalWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    class CPicture : public QWidget {
    public:
        bool m_bPainted = false;
        QImage m_picture;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            if (m_picture.size() != size()) {
                m_picture = QImage(size(), QImage::Format_RGB32);
                m_picture.fill(Qt::darkGreen);
            }
            QPainter(this).drawImage(0, 0, m_picture);
            m_bPainted = true;
        }
    };
    QMainWindow window;
    auto* pPicture = new CPicture;
    window.setCentralWidget(pPicture);
    window.menuBar()->addMenu(QStringLiteral("&Options"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    window.statusBar()->showMessage(QStringLiteral("Practice"));
    window.resize(800, 600);
    window.show();
    for (int i = 0; i < 1000 && !pPicture->m_bPainted; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    std::fflush(stdout);
    std::_Exit(0);
}

// The main frame with a 3840 x 2160 view after its first frame: prints the resident memory now
// and at its peak, in kB.
int ChildResident4K(int argc, char** argv)
{
    QApplication app(argc, argv);
    KeepFewHelperThreads();  // as the game does at start-up
    CGameDoc doc(1);
    CMainFrame frame(doc);
    frame.resize(3840, 2160);
    frame.show();
    QApplication::processEvents();
    const QSize extra = frame.size() - frame.GetView()->size();
    frame.resize(QSize(3840, 2160) + extra);
    QApplication::processEvents();
    frame.GetView()->OnInitialUpdate();
    QApplication::processEvents();
    std::printf("%ld %ld %d %d\n", StatusKb("VmRSS"), StatusKb("VmHWM"), frame.GetView()->width(),
                frame.GetView()->height());
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

int RunChildRole(int argc, char** argv)
{
    const char* pszRole = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            pszRole = argv[i] + 8;
    }
    if (pszRole == nullptr)
        return -1;
    if (std::strcmp(pszRole, "startup") == 0)
        return ChildStartup(argc, argv);
    if (std::strcmp(pszRole, "minimal") == 0)
        return ChildMinimalWindow(argc, argv);
    if (std::strcmp(pszRole, "rss4k") == 0)
        return ChildResident4K(argc, argv);
    std::fprintf(stderr, "unknown child role %s\n", pszRole);
    return 2;
}

// wavgen: synthesises the game's ten sound effects as 16-bit mono PCM WAV files.
// Usage: wavgen <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A fixed noise generator, so every build writes the same bytes.
class CNoise {
public:
    double Next()
    {
        m_nState = m_nState * 1664525u + 1013904223u;
        return static_cast<double>(m_nState >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t m_nState = 0x2545f491u;
};

// One-pole low-pass; cutoff in Hz, may change per sample.
class CLowPass {
public:
    double Step(double x, double cutoff)
    {
        const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
        m_y += a * (x - m_y);
        return m_y;
    }

private:
    double m_y = 0.0;
};

Samples Make(double seconds, const std::function<double(double t, int i)>& fn)
{
    Samples out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = fn(static_cast<double>(i) / kRate, static_cast<int>(i));
    return out;
}

// Short fades at both ends keep the cut-offs from clicking.
void Finish(Samples& s)
{
    const std::size_t nFade = std::min<std::size_t>(s.size() / 4, kRate / 400);
    for (std::size_t i = 0; i < nFade; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(nFade);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
    double peak = 0.0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    if (peak > 0.0)
        for (double& v : s)
            v *= 0.8 / peak;
}

double Saw(double phase) { return 2.0 * (phase - std::floor(phase)) - 1.0; }
double Square(double phase) { return phase - std::floor(phase) < 0.5 ? 1.0 : -1.0; }

// Quack: a buzzy sawtooth that falls in pitch, through a nasal low-pass.
Samples Duck()
{
    double phase = 0.0;
    CLowPass lp;
    return Make(0.26, [&](double t, int) {
        phase += (620.0 - 900.0 * t) / kRate;
        const double env = std::sin(kPi * t / 0.26) * (0.75 + 0.25 * std::sin(2 * kPi * 30 * t));
        return lp.Step(Saw(phase), 1800.0) * env;
    });
}

// Boing: a sine whose pitch drops and wobbles as it dies away.
Samples Ball()
{
    double phase = 0.0;
    return Make(0.4, [&](double t, int) {
        const double f = 140.0 + 300.0 * std::exp(-t * 9.0) + 25.0 * std::sin(2 * kPi * 14 * t);
        phase += f / kRate;
        return std::sin(2 * kPi * phase) * std::exp(-t * 7.0);
    });
}

// Zip: a fast rising square sweep.
Samples Race()
{
    double phase = 0.0;
    CLowPass lp;
    return Make(0.22, [&](double t, int) {
        phase += (300.0 + 9000.0 * t) / kRate;
        return lp.Step(Square(phase), 3500.0) * (1.0 - t / 0.22);
    });
}

// Ping: a bell-like pair of partials ringing out.
Samples Light()
{
    return Make(0.45, [](double t, int) {
        return (std::sin(2 * kPi * 1760 * t) + 0.4 * std::sin(2 * kPi * 4400 * t) * std::exp(-t * 12.0)) *
               std::exp(-t * 9.0);
    });
}

// Ratchet: clicks of filtered noise coming ever slower, as a wheel running down.
Samples Spinner()
{
    CNoise noise;
    CLowPass lp;
    double nextClick = 0.0;
    double lastClick = 0.0;
    double gap = 0.022;
    return Make(0.5, [&](double t, int) {
        if (t >= nextClick) {
            lastClick = nextClick;
            gap *= 1.08;
            nextClick += gap;
        }
        const double since = t - lastClick;
        const double body = std::sin(2 * kPi * 2300 * since) * 0.5 + lp.Step(noise.Next(), 5000.0);
        return body * std::exp(-since * 350.0) * (1.0 - t / 0.5);
    });
}

// Honk: two detuned reedy squares, swelling and stopping.
Samples Clown()
{
    double a = 0.0;
    double b = 0.0;
    CLowPass lp;
    return Make(0.38, [&](double t, int) {
        const double bend = 1.0 + 0.04 * std::sin(2 * kPi * 6 * t);
        a += 330.0 * bend / kRate;
        b += 415.0 * bend / kRate;
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (0.38 - t) / 0.08);
        return lp.Step(Square(a) + 0.8 * Square(b), 2200.0) * env;
    });
}

// Whoosh: noise through a low-pass that opens, swells and fades.
Samples Rocket()
{
    CNoise noise;
    CLowPass lp1;
    CLowPass lp2;
    return Make(0.55, [&](double t, int) {
        const double cutoff = 200.0 + 5000.0 * t;
        const double env = std::sin(kPi * t / 0.55);
        return lp2.Step(lp1.Step(noise.Next(), cutoff), cutoff) * env * env;
    });
}

// Pop: a sharp burst of bright noise over a tiny thump.
Samples Balloon()
{
    CNoise noise;
    return Make(0.12, [&](double t, int) {
        return noise.Next() * std::exp(-t * 60.0) + 0.6 * std::sin(2 * kPi * 110 * t) * std::exp(-t * 40.0);
    });
}

// Bang: a loud noise burst, darkening as it decays, with a low punch.
Samples Shoot()
{
    CNoise noise;
    CLowPass lp;
    return Make(0.35, [&](double t, int) {
        const double n = lp.Step(noise.Next(), 6000.0 * std::exp(-t * 10.0) + 300.0);
        return n * std::exp(-t * 14.0) + 0.7 * std::sin(2 * kPi * 70 * t) * std::exp(-t * 20.0);
    });
}

// Click-clack: the bolt drawn back and pushed home, two metallic clicks.
Samples Cock()
{
    CNoise noise;
    CLowPass lp;
    return Make(0.3, [&](double t, int) {
        double v = 0.0;
        for (const auto& [start, pitch] : {std::pair{0.01, 3200.0}, std::pair{0.16, 2100.0}}) {
            const double since = t - start;
            if (since >= 0.0)
                v += (0.6 * noise.Next() + std::sin(2 * kPi * pitch * since)) * std::exp(-since * 180.0);
        }
        return lp.Step(v, 7000.0);
    });
}

void Put16(std::string& out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool WriteWav(const std::string& strPath, Samples s)
{
    Finish(s);
    const auto nData = static_cast<std::uint32_t>(s.size() * 2);
    std::string out = "RIFF";
    Put32(out, 36 + nData);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, nData);
    for (double v : s) {
        const long n = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(n)));
    }
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavgen <output folder>\n");
        return 2;
    }
    const std::string strFolder = argv[1];
    const std::pair<const char*, Samples (*)()> sounds[] = {
        {"SDuck.wav", Duck},     {"SBall.wav", Ball},     {"SRace.wav", Race},   {"SLight.wav", Light},
        {"SSpinner.wav", Spinner}, {"SClown.wav", Clown}, {"SRocket.wav", Rocket}, {"SBallon.wav", Balloon},
        {"SShoot.wav", Shoot},   {"SCock.wav", Cock},
    };
    for (const auto& [pszName, make] : sounds) {
        const std::string strPath = strFolder + "/" + pszName;
        if (!WriteWav(strPath, make())) {
            std::fprintf(stderr, "wavgen: cannot write %s\n", strPath.c_str());
            return 1;
        }
    }
    return 0;
}

/*
 * Gathers the facts about the machine once, when the process first asks for its `Device`, and
 * derives the installation's identifier on demand. The identifier mixes the application's name
 * with a stored key, while reachability is asked of the system at each call.
 */
#include "platform/core/device.h"

#include <unistd.h>

#include <QFile>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QNetworkInterface>
#include <QSysInfo>

#include "platform/core/process.h"
#include "platform/core/version.h"
#include "platform/storage/installation_keys.h"

namespace quillory {
namespace {

constexpr std::size_t SecretSize = 32;

// A missing, unreadable or blank product name falls back to the processor, as in "PC x86_64".
std::string ModelName() {
  QFile file("/sys/class/dmi/id/product_name");
  const QByteArray name = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
  return name.isEmpty() ? "PC " + QSysInfo::currentCpuArchitecture().toStdString() : name.toStdString();
}

}  // namespace

Device& Device::Instance() { return Process::Current().Get<Device>(); }

// The shift turns bytes into mebibytes before the cast narrows them to `int`: 4194304 pages of
// 4096 bytes give 16384.
Device::Device()
    : applicationVersion(Version),
      operatingSystem(QSysInfo::prettyProductName().toStdString()),
      model(ModelName()),
      cultureName(QLocale::system().name().replace('_', '-').toStdString()),
      memoryMegabytes(static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)) {}

std::string Device::UniqueIdentifier() const {
  return IdentifierFrom(applicationIdentifier, InstallationKey("device", SecretSize));
}

// An HMAC with `key` as its key and the application as its message. The 64 hex digits are cut to
// 32, and changing any of this changes the identifiers of existing installations.
std::string Device::IdentifierFrom(const std::string& application, const std::string& key) {
  return QMessageAuthenticationCode::hash(QByteArray::fromStdString(application), QByteArray::fromStdString(key),
                                          QCryptographicHash::Sha256)
      .toHex()
      .left(32)
      .toStdString();
}

bool Device::IsInternetReachable() const {
  // Loopback counts: the services may well be local.
  const auto interfaces = QNetworkInterface::allInterfaces();
  // An empty list tells nothing about the network, so it counts as reachable.
  return !offline && (interfaces.isEmpty() || std::ranges::any_of(interfaces, [](const QNetworkInterface& interface) {
                        return interface.flags().testFlag(QNetworkInterface::IsUp);
                      }));
}

}  // namespace quillory

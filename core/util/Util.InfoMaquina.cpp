#include "core/util/Util.InfoMaquina.h"

#include "core/util/UClassFuncoes.Maquina.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>

using namespace Qt::StringLiterals;

namespace {

QByteArray leArquivo(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.read(512);
}

/// The unit serial number page of a SCSI or ATA disk: its length in byte 3, the text from byte 4.
QString serialDaPaginaVpd(const QByteArray &pPagina)
{
    if (pPagina.size() < 4)
        return {};
    const int tamanho = static_cast<unsigned char>(pPagina.at(3));
    return QString::fromLatin1(pPagina.mid(4, tamanho)).trimmed();
}

bool ehDiscoFisico(const QString &pNome)
{
    static const QStringList ignorados = {u"loop"_s, u"ram"_s, u"zram"_s, u"dm-"_s,
                                          u"md"_s,   u"nbd"_s, u"sr"_s,   u"fd"_s};
    for (const QString &prefixo : ignorados)
        if (pNome.startsWith(prefixo))
            return false;
    return true;
}

} // namespace

TInfoMaquina &TInfoMaquina::get()
{
    static TInfoMaquina instancia;
    return instancia;
}

QString TInfoMaquina::NomeMaquina() const
{
    return QHostInfo::localHostName().section(u'.', 0, 0).left(15);
}

QString TInfoMaquina::SerialDisco(const QString &pRaiz)
{
    const QStringList discos =
        QDir(pRaiz).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &disco : discos) {
        if (!ehDiscoFisico(disco))
            continue;
        const QString pasta = pRaiz + u'/' + disco;
        for (const QString &arquivo : {pasta + u"/device/serial"_s, pasta + u"/serial"_s}) {
            const QString serial = QString::fromLatin1(leArquivo(arquivo)).trimmed();
            if (!serial.isEmpty())
                return serial.left(40);
        }
        const QString serial = serialDaPaginaVpd(leArquivo(pasta + u"/device/vpd_pg80"_s));
        if (!serial.isEmpty())
            return serial.left(40);
    }
    return {};
}

QString TInfoMaquina::SerialHD() const
{
    const QString serial = SerialDisco(u"/sys/block"_s);
    return serial.isEmpty() ? UClassFuncoes::TFuncoes::SerialNumHd() : serial;
}

QString TInfoMaquina::IPMaquina() const
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    if (info.error() != QHostInfo::NoError)
        return {};
    const auto enderecos = info.addresses();
    for (const QHostAddress &endereco : enderecos)
        if (endereco.protocol() == QAbstractSocket::IPv4Protocol)
            return endereco.toString();
    return {};
}

int TInfoMaquina::GetWinVersion() const
{
    return 0;
}

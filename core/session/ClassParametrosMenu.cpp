#include "core/session/ClassParametrosMenu.h"

#include "core/util/Util.Criptografia.h"
#include "platform/EBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString g_prefixo = u"ControlePelvora"_s;

std::optional<QString> &parametroDeTeste()
{
    static std::optional<QString> parametro;
    return parametro;
}

QString embaralha(const QString &pValor, int pTamanho)
{
    return Util::Criptografia::TCriptografia::get().encriptaString(pValor, pTamanho);
}

} // namespace

QString TParametrosMenu::FEncriptaParametros(const QString &VFUsuario, const QString &VFSenha,
                                             const QString &VFCodEmpresa, const QString &VFDataMov)
{
    QString senha;
    try {
        senha = embaralha(VFSenha, 32);
    } catch (const EBase &) {
        // The scrambler names the offending character: not for a password.
        throw EBase(u"A senha contém um caractere que não pode ser criptografado."_s);
    }
    return g_prefixo + u';' + embaralha(VFUsuario, 32) + u';' + senha + u';'
           + embaralha(VFCodEmpresa, 2) + u';' + embaralha(VFDataMov, 10) + u';';
}

TColParametros TParametrosMenu::FDecriptaParametros(const QString &VFParametro)
{
    TColParametros campos;
    if (VFParametro.left(15) != g_prefixo)
        return campos;
    QString *destinos[] = {&campos.Usuario, &campos.Senha, &campos.CodEmpresa, &campos.DataMov};
    QString token;
    for (qsizetype i = 16; i < VFParametro.size(); ++i) {
        if (VFParametro.at(i) != u';') {
            token += VFParametro.at(i);
            continue;
        }
        const QString valor = Util::Criptografia::TCriptografia::get().decriptaString(token);
        token.clear();
        // Into the first field still empty, so an empty token lets the next one move up.
        for (QString *destino : destinos) {
            if (destino->isEmpty()) {
                *destino = valor;
                break;
            }
        }
    }
    return campos;
}

QString TParametrosMenu::PrimeiroParametro()
{
    if (parametroDeTeste())
        return *parametroDeTeste();
    return QCoreApplication::arguments().value(1);
}

void TParametrosMenu::DefinePrimeiroParametro(std::optional<QString> pParametro)
{
    parametroDeTeste() = std::move(pParametro);
}

bool TParametrosMenu::FMenuAberto()
{
    return ClassParametrosMenu::ProcessoEmExecucao(u"MENUPELVORA.EXE"_s)
           && PrimeiroParametro().startsWith(g_prefixo);
}

void TParametrosMenu::PAtivaMenuPelvora(bool VFTrocouUsuario)
{
    if (VFTrocouUsuario && FMenuAberto())
        throw EBase(u"O Menu Pelvora não pode ser aberto pois o usuário foi trocado."_s);
    if (!PrimeiroParametro().startsWith(g_prefixo))
        throw EBase(u"Este módulo não foi aberto pelo Menu Pelvora."_s);
    // Another program's window cannot be raised from here: say so when the launcher runs,
    // rather than claim it does not.
    if (FMenuAberto())
        throw EBase(u"O Menu Pelvora está em execução, mas não pode ser trazido para a frente "
                    "por este módulo. Alterne para ele pela barra de tarefas."_s);
    throw EBase(u"O Menu Pelvora não está sendo executado."_s);
}

bool ClassParametrosMenu::ProcessoEmExecucao(const QString &pNome)
{
    const QStringList processos = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : processos) {
        bool numero = false;
        pid.toUInt(&numero);
        if (!numero)
            continue;
        QFile comm(u"/proc/"_s + pid + u"/comm"_s);
        if (comm.open(QIODevice::ReadOnly)
            && QString::fromLocal8Bit(comm.readAll()).trimmed().compare(pNome, Qt::CaseInsensitive)
                   == 0)
            return true;
        const QString executavel = QFileInfo(u"/proc/"_s + pid + u"/exe"_s).symLinkTarget();
        if (!executavel.isEmpty()
            && (QFileInfo(executavel).fileName().compare(pNome, Qt::CaseInsensitive) == 0
                || executavel.compare(pNome, Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

#include "core/funcoes/funcoes.Sistema.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Maquina.h"
#include "platform/EBase.h"
#include "platform/Processo.h"
#include "platform/Relogio.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTimeZone>

#include <cmath>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace funcoes {

bool CriaDiretorio(const QString &Pasta)
{
    std::error_code erro;
    const std::filesystem::path caminho(QFile::encodeName(Pasta).toStdString());
    if (std::filesystem::is_directory(caminho, erro))
        return true;
    if (std::filesystem::create_directories(caminho, erro)
        || std::filesystem::is_directory(caminho))
        return true;
    TMessageUtil::Alerta(u"Erro ao criar diretório.\r"_s
                         + QString::fromLocal8Bit(erro.message().c_str()));
    return false;
}

QString NomeComputador()
{
    return UClassFuncoes::TFuncoes::NomeComputador();
}

int indiceImpressora(const QString &pNome, const QStringList &pImpressoras)
{
    for (qsizetype k = 0; k < pImpressoras.size(); ++k)
        if (pImpressoras[k].compare(pNome, Qt::CaseInsensitive) == 0)
            return int(pImpressoras.size() - k - 1);
    return -1;
}

int RetornaIndiceImpressora(const QString &Nome)
{
    return indiceImpressora(Nome, QPrinterInfo::availablePrinterNames());
}

int QuantidadeProcessos(const QString &pNomeExe)
{
    int quantidade = 0;
    for (const Processo::TInfoProcessoSistema &info : Processo::processos())
        if (info.nome.compare(pNomeExe, Qt::CaseInsensitive) == 0
            || (!info.caminho.isEmpty()
                && info.caminho.compare(pNomeExe, Qt::CaseInsensitive) == 0))
            ++quantidade;
    return quantidade;
}

void EncerraProcesso(const QString &pNomeExe)
{
    for (const Processo::TInfoProcessoSistema &info : Processo::processos()) {
        if (info.nome != pNomeExe || !Processo::foiIniciadoPorNos(info.pid))
            continue; // what we did not start is left running, as one we may not open
        if (!Processo::encerra(info.pid))
            TMessageUtil::Erro(u"Falha ao encerrar o processo !"_s);
    }
}

bool ExisteConexaoInternet(bool pAvisa)
{
    // Without a backend the system cannot tell, and we do not stop the user for that.
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    return ExisteConexaoInternet(pAvisa, QNetworkInformation::instance()->reachability());
}

bool ExisteConexaoInternet(bool pAvisa, QNetworkInformation::Reachability pAlcance)
{
    using R = QNetworkInformation::Reachability;
    if (pAlcance != R::Disconnected)
        return true;
    if (pAvisa)
        TMessageUtil::Alerta(u"Não foi encontrada conexão com a internet!           \r"
                             u"Verifique as configurações de seus adaptadores de rede \r"
                             u"ou seu provedor de acesso à internet."_s);
    return false;
}

std::function<int()> ParametroHorarioVeraoAtivo;

int LeParametroHorarioVeraoAtivo(TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = :ID_DESCRICAO"_s);
    qry.ParamByName(u"ID_DESCRICAO"_s).AsString(u"HORARIO_VERAO_ATIVO"_s);
    qry.Open();
    return qry.IsEmpty() ? 0 : qry.FieldByName(u"CAMPOINTEGER"_s).AsInteger();
}

void UsaParametroHorarioVeraoAtivo(TFbConexao &pConexao)
{
    ParametroHorarioVeraoAtivo = [&pConexao] { return LeParametroHorarioVeraoAtivo(pConexao); };
}

bool PossuiHorarioVerao()
{
    return QTimeZone::systemTimeZone().hasDaylightTime();
}

bool HorarioVeraoAtivo()
{
    return QTimeZone::systemTimeZone().offsetFromUtc(Relogio::agora()) == -2 * 3600;
}

void RetornaFusoHorario(bool pConsideraHorarioVerao, QString &pFuso)
{
    try {
        // Hours west of UTC, as the system's bias counts them.
        double horas = -QTimeZone::systemTimeZone().standardTimeOffset(Relogio::agora()) / 3600.0;
        if (pConsideraHorarioVerao && HorarioVeraoAtivo() && ParametroHorarioVeraoAtivo
            && ParametroHorarioVeraoAtivo() > 0)
            horas -= 1;
        const int inteiras = static_cast<int>(std::lround(horas));
        // Zones east of UTC get "+": the sign of the offset, not a doubled minus.
        pFuso = (inteiras >= 0 ? u"-"_s : u"+"_s)
                + QString::number(std::abs(inteiras)).rightJustified(2, u'0') + u":00"_s;
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao buscar fuso horário:"_s + mensagemDe(e));
    }
}

QStringList ListaArquivosPasta(const QString &pPasta, bool pIncluiSubPastas)
{
    QStringList lista;
    QDir::Filters filtros = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (pIncluiSubPastas)
        filtros |= QDir::Dirs;
    for (const QString &nome : QDir(pPasta).entryList(filtros, QDir::Name))
        lista.append(pPasta + u'/' + nome);
    return lista;
}

bool PossuiAtributo(int pValor, int pMascara)
{
    return (pValor & pMascara) == pMascara;
}

} // namespace funcoes

#include "core/session/USessao.h"

#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/UsuarioBO.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.Funcoes.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TCodigoSistema
{
    const char16_t *aceito;    // the code DefineSistema takes
    const char16_t *retornado; // the code Sistema gives
};

// By ordinal of TSistema. "CMP" is also taken for COM; ordinal 20 takes every other code.
constexpr std::array<TCodigoSistema, 29> g_sistemas = {{
    {u"FAT", u"FAT"}, {u"BAN", u"BAN"}, {u"CXA", u"CXA"}, {u"REC", u"REC"}, {u"PAG", u"PAG"},
    {u"LIV", u"LIV"}, {u"LIT", u"LIT"}, {u"MLT", u"MLT"}, {u"TRV", u"TRV"}, {u"COM", u"COM"},
    {u"CTB", u"CTB"}, {u"VD2", u"VD2"}, {u"PST", u"PST"}, {u"ORS", u"ORS"}, {u"ECF", u"ECF"},
    {u"SPD", u"SPD"}, {u"STG", u"STG"}, {u"PED", u"PED"}, {u"SCC", u"SCC"}, {u"ETG", u"ETG"},
    {u"", u""},       {u"DLQ", u"DLQ"}, {u"ZOQ", u""},    {u"PLM", u"PLM"}, {u"NFC", u"NFC"},
    {u"CTE", u"CTE"}, {u"ERP", u"ERP"}, {u"COC", u"COC"}, {u"WYB", u"WYB"},
}};

TFonteFiliais &fonteFiliais()
{
    static TFonteFiliais fonte;
    return fonte;
}

/// The Define operations' wrapping: fixed text, CR, inner message.
[[noreturn]] void relancaSessao(const QString &pTexto, const std::exception &pErro)
{
    throw EBase(pTexto + u'\r' + mensagemDe(pErro));
}

/// The program's session; the usage events read the logged branch from it.
TSessao &criaSessao()
{
    static TSessao sessao;
    TThreadDataAnalyticsRest::DefineFonteEmpresa([] {
        TSessao &atual = TSessao::getInstancia();
        const TFiliais filial = atual.Filial();
        return TDadosEmpresaEvento{Util::Funcoes::TFuncoes::get().FormataCNPJCPF(filial.Cgc),
                                   filial.Nomeempresa, atual.VersaoSoftware()};
    });
    return sessao;
}

} // namespace

quint32 TProcessos::getCoreProcess(const QString &pForm) const
{
    for (const QString &linha : vCore) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual < 0 || linha.left(igual).compare(pForm, Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const quint32 valor = linha.mid(igual + 1).trimmed().toUInt(&ok);
        return ok ? valor : 0;
    }
    return 0;
}

TSessao &TSessao::getInstancia()
{
    static TSessao &sessao = criaSessao();
    return sessao;
}

void TSessao::DefineFonteFiliais(TFonteFiliais pFonte)
{
    fonteFiliais() = std::move(pFonte);
}

void TSessao::DefineFilialLogada(const QString &pCodEmpresa)
{
    vFilialLogada.reset();
    try {
        const auto &retorna = fonteFiliais().RetornaFilial;
        if (!retorna)
            throw EBase(u"Cadastro de filiais não disponível."_s);
        vFilialLogada = retorna(pCodEmpresa);
    } catch (const std::exception &e) {
        relancaSessao(u"Falha ao definir a filial logada."_s, e);
    }
}

void TSessao::DefineColecaoFilial()
{
    vColFilial.reset();
    try {
        const auto &retorna = fonteFiliais().RetornaListaFiliais;
        if (!retorna)
            throw EBase(u"Cadastro de filiais não disponível."_s);
        vColFilial = retorna();
    } catch (const std::exception &e) {
        relancaSessao(u"Falha ao definir a coleção de filial."_s, e);
    }
}

void TSessao::DefineDataMovimento(const QDate &pDataMov)
{
    vDataMov = pDataMov;
}

void TSessao::DefineUsuarioLogado(const QString &pUsuario)
{
    try {
        vUsuarioLogado = TUsuarioBO::getInstancia().RetornaUsuario(pUsuario);
        vFilialDoUsuario = vFilialLogada;
        vEmpresaDoUsuario = vEmpresa;
    } catch (const std::exception &e) {
        // A switch of user sets the branch first: keeping the previous user with the new branch
        // would let that user work in a branch chosen for someone else.
        vFilialLogada = vFilialDoUsuario;
        vEmpresa = vEmpresaDoUsuario;
        relancaSessao(u"Falha ao definir usuário logado."_s, e);
    }
}

void TSessao::DefineSistema(const QString &pSigla)
{
    vSistema = TSistema::Indefinido;
    if (pSigla == u"CMP"_s) {
        vSistema = TSistema::COM;
        return;
    }
    for (std::size_t i = 0; i < g_sistemas.size(); ++i)
        if (!pSigla.isEmpty() && pSigla == QString::fromUtf16(g_sistemas[i].aceito))
            vSistema = static_cast<TSistema>(i);
}

void TSessao::DefineCodClienteKOV(const QString &pCodClienteKOV)
{
    vCodClienteKOV = pCodClienteKOV;
}

void TSessao::DefineNivelAcesso(const QString &pNivel, const QString &pNomeForm)
{
    if (!vNiveisAcesso)
        vNiveisAcesso.emplace();
    TNivelAcesso entrada = vNiveisAcesso->Retorna(pNomeForm);
    entrada.Nivel(NivelDoTexto(pNivel));
    vNiveisAcesso->Exclui(entrada);
    vNiveisAcesso->Adiciona(entrada);
}

TTpNivelAcesso TSessao::NivelDeAcesso(const QString &pForm, bool pPermiteAdmin)
{
    if (pPermiteAdmin && Usuario().Usuario == u"ADMIN"_s)
        return TTpNivelAcesso::tnTotal;
    return NiveisAcesso().Retorna(pForm).Nivel();
}

QString TSessao::UsuarioLogadoWindows()
{
    return Util::Funcoes::TFuncoes::get().UsuarioLogadoWindows();
}

TFiliais TSessao::Filial() const
{
    if (!vFilialLogada)
        throw EBase(u"Filial Logada não definida."_s);
    return *vFilialLogada;
}

QDate TSessao::DataMov()
{
    if (!vDataMov.isValid())
        vDataMov = QDate::currentDate();
    return vDataMov;
}

TCadusua TSessao::Usuario() const
{
    if (!vUsuarioLogado)
        throw EBase(u"Usuário logado não definido."_s);
    return *vUsuarioLogado;
}

const TColNivelAcesso &TSessao::NiveisAcesso() const
{
    if (!vNiveisAcesso)
        throw EBase(u"Níveis de acesso do usuário não definidos."_s);
    return *vNiveisAcesso;
}

QDateTime TSessao::DataServidor() const
{
    try {
        const ColunasDao::TConsulta consulta(
            TConexao::get().getConn(),
            u"SELECT CURRENT_TIMESTAMP DATASERVIDOR FROM RDB$DATABASE"_s);
        TQueryBdeDbExpress &qry = *consulta;
        qry.Open();
        return qry.FieldByName(u"DATASERVIDOR"_s).AsDateTime();
    } catch (const std::exception &) {
        // The inner message is not kept.
        throw EBase(u"Falha ao buscar data/hora do servidor."_s);
    }
}

QString TSessao::Sistema() const
{
    return QString::fromUtf16(g_sistemas.at(static_cast<std::size_t>(vSistema)).retornado);
}

QString TSessao::NomeSistema() const
{
    switch (vSistema) {
    case TSistema::Indefinido:
    case TSistema::ZOQ:
        return {};
    case TSistema::PLM:
        return u"Módulo PLM"_s;
    case TSistema::CTE:
        return u"Conhecimento de Transporte"_s;
    case TSistema::ERP:
        return u"ERP"_s;
    case TSistema::COC:
        return u"Módulo COC"_s;
    default:
        return Util::Enum::DescricaoSistema(Util::Enum::SistemaDaSigla(Sistema()));
    }
}

QString TSessao::NomeComputador()
{
    if (vNomeComputador.isEmpty())
        vNomeComputador = Util::Funcoes::TFuncoes::get().NomeComputador();
    return vNomeComputador;
}

QString TSessao::HashMaquina()
{
    if (vHashMaquina.trimmed().isEmpty())
        vHashMaquina = Util::Funcoes::TFuncoes::get().GeraStringHash(30, 0);
    return vHashMaquina;
}

QString TSessao::SerialHD()
{
    if (vSerialHD.isEmpty())
        vSerialHD = Util::Funcoes::TFuncoes::get().SerialNumHd();
    return vSerialHD;
}

QString TSessao::SerialTerminalPOS() const
{
    return TIniFile(PastaAplicacao::Caminho() + u"PreVenda.ini"_s)
        .ReadString(u"fDavConf"_s, u"SERIALTERMINALPOS"_s, QString());
}

int TSessao::AnoBase() const
{
    return vDataMov.isValid() ? vDataMov.year() : 1899;
}

QString TSessao::TextoMenu() const
{
    if (!vFilialLogada)
        return {};
    return vEmpresa + u'/' + vFilialLogada->Codempresa + u'-' + vFilialLogada->Nomeempresa;
}

#include "core/session/UCadusuaDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/GravaDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/log/TLogArquivoBase.h"
#include "core/session/UNivelAcesso.h"
#include "core/util/Util.Propriedades.h"
#include "platform/EBase.h"

#include <cmath>
#include <typeinfo>

using namespace Qt::StringLiterals;

#ifndef TK_MARCADOR_ACESSO_TOTAL
#define TK_MARCADOR_ACESSO_TOTAL "73864"
#endif

namespace {

const QString g_classe = u"TCadusuaDao"_s;
const QChar g_cr = u'\r';

enum class TTipo { Texto, Real, Inteiro, Logico, Memo, Binario, Carimbo };
enum class TLeitura {
    Sempre,
    SePresente,
    SempreNaColecao, // always in FRetornaColecao, if present in FRetorna
    Nao,
};

struct TColuna
{
    const char16_t *coluna;
    const char16_t *propriedade; // null: a column without property
    TTipo tipo;
    TLeitura leitura;
    bool grava;
};

// Column order of the table; insert and update write the columns marked grava in this order.
constexpr TColuna g_colunas[] = {
    {u"USUARIO", u"Usuario", TTipo::Texto, TLeitura::Sempre, true},
    {u"SENHA", u"Senha", TTipo::Texto, TLeitura::Sempre, true},
    {u"NOME", u"Nome", TTipo::Texto, TLeitura::Sempre, true},
    {u"LOTACAO", u"Lotacao", TTipo::Texto, TLeitura::Sempre, true},
    {u"CARGO", u"Cargo", TTipo::Texto, TLeitura::Sempre, true},
    {u"RE", u"Re", TTipo::Texto, TLeitura::Sempre, true},
    {u"RAMAL", u"Ramal", TTipo::Texto, TLeitura::Sempre, true},
    {u"DEPARTAMENTO", u"Departamento", TTipo::Texto, TLeitura::Sempre, true},
    {u"IMPRESSORA", u"Impressora", TTipo::Texto, TLeitura::Sempre, true},
    {u"ALFA", u"Alfa", TTipo::Texto, TLeitura::Sempre, true},
    {u"EQUIPAMENTO", u"Equipamento", TTipo::Texto, TLeitura::Sempre, true},
    {u"PODEMEXERDATA", u"Podemexerdata", TTipo::Texto, TLeitura::Sempre, true},
    {u"CODVENDEDOR", u"Codvendedor", TTipo::Texto, TLeitura::Sempre, true},
    {u"CODEMPRESA", u"Codempresa", TTipo::Texto, TLeitura::Sempre, true},
    {u"CODCOMPRADOR", u"Codcomprador", TTipo::Texto, TLeitura::Sempre, true},
    {u"AUTORIZAOC", u"Autorizaoc", TTipo::Texto, TLeitura::Sempre, true},
    {u"AUTORIZASOLIC", u"Autorizasolic", TTipo::Texto, TLeitura::Sempre, true},
    {u"AUTORIZADIRETA", u"Autorizadireta", TTipo::Texto, TLeitura::Sempre, true},
    {u"ALTERAPRECOORC", u"Alteraprecoorc", TTipo::Texto, TLeitura::Sempre, true},
    {u"PERCDESCMAX", u"Percdescmax", TTipo::Real, TLeitura::Sempre, true},
    {u"PERCDESCMAXCART", u"Percdescmaxcart", TTipo::Real, TLeitura::Sempre, true},
    {u"PRAZOMEDIOMAX", u"Prazomediomax", TTipo::Inteiro, TLeitura::Sempre, true},
    {u"GERENTE", u"Gerente", TTipo::Texto, TLeitura::Sempre, true},
    {u"TIPOSPEDIDOCANCELA", u"Tipospedidocancela", TTipo::Texto, TLeitura::Sempre, true},
    {u"CODOPERCAUTORIZADOS", u"Codopercautorizados", TTipo::Memo, TLeitura::Sempre, true},
    {u"USUARIOSDESCLIQ", u"Usuariosdescliq", TTipo::Texto, TLeitura::Sempre, true},
    {u"LIBERATROCA", u"Liberatroca", TTipo::Texto, TLeitura::Sempre, true},
    {u"AUTORIZALIMCLI", u"Autorizalimcli", TTipo::Texto, TLeitura::Sempre, true},
    {u"PERCMAXDESCLIQ", u"Percmaxdescliq", TTipo::Real, TLeitura::Sempre, true},
    {u"PODEBAIXARCHEQUE", u"Podebaixarcheque", TTipo::Texto, TLeitura::Sempre, true},
    {u"PODEESTORNARCHEQUE", u"Podeestornarcheque", TTipo::Texto, TLeitura::Sempre, true},
    {u"PODEALTERARNUMERODOVOID", u"Podealterarnumerodovoid", TTipo::Texto, TLeitura::Sempre, true},
    {u"TEMPOOCIOSO", u"Tempoocioso", TTipo::Inteiro, TLeitura::Sempre, true},
    {u"PRECOSAALTERAR", u"Precosaalterar", TTipo::Texto, TLeitura::Sempre, true},
    {u"CODPERFILCE", u"Codperfilce", TTipo::Texto, TLeitura::Sempre, true},
    {u"TPVENDAAUTORIZADOS", u"Tpvendaautorizados", TTipo::Memo, TLeitura::Sempre, true},
    {u"ATIVO", u"Ativo", TTipo::Texto, TLeitura::Sempre, true},
    {u"ACESSASOMATORIA", u"Acessasomatoria", TTipo::Texto, TLeitura::Sempre, true},
    {u"ALTERAPRECOLAUDOASSIS", u"Alteraprecolaudoassis", TTipo::Texto, TLeitura::Sempre, true},
    {u"ALTERADESCPRODORC", u"Alteradescprodorc", TTipo::Texto, TLeitura::Sempre, true},
    {u"DIGITAL1", u"Digital1", TTipo::Binario, TLeitura::Sempre, true},
    {u"DIGITAL2", u"Digital2", TTipo::Binario, TLeitura::Sempre, true},
    {u"DIGITAL3", u"Digital3", TTipo::Binario, TLeitura::Sempre, true},
    {u"IMPRIMEVENDAAPRAZO", u"Imprimevendaaprazo", TTipo::Texto, TLeitura::Sempre, true},
    {u"TPVENDAAUTORIZADOSORC", u"Tpvendaautorizadosorc", TTipo::Memo, TLeitura::Sempre, true},
    {u"TPVENDAAUTCHECKOUT", u"TpvendaAutCheckout", TTipo::Memo, TLeitura::Nao, false},
    {u"TPLANCBANCARIO", u"TpLancBancario", TTipo::Texto, TLeitura::SePresente, true},
    {u"APROVACONFERENCIAOC", u"Aprovaconferenciaoc", TTipo::Inteiro, TLeitura::Sempre, true},
    {u"NAOALTERAOUEXCLUI", u"Naoalteraouexclui", TTipo::Texto, TLeitura::Sempre, true},
    {u"EXIBETELABOASVINDAS", u"Exibetelaboasvindas", TTipo::Texto, TLeitura::Sempre, true},
    {u"ORDENAMENU", u"Ordenamenu", TTipo::Texto, TLeitura::Sempre, true},
    {u"VERSION", u"Version", TTipo::Carimbo, TLeitura::Sempre, true},
    {u"HABILITAPRECODECUSTOORDPROD", u"HabilitaPrecodeCustoOrdProd", TTipo::Inteiro,
     TLeitura::SempreNaColecao, true},
    {u"CANCELAFATURAMENTOAPOSPRAZO", u"CancelaFaturamentoAposPrazo", TTipo::Inteiro,
     TLeitura::SempreNaColecao, true},
    {u"IDUSUARIOJAVA", u"IdUsuarioJava", TTipo::Inteiro, TLeitura::SePresente, true},
    {u"PERMISSAOLISTACLIENTES", u"PermissaoListaClientes", TTipo::Inteiro, TLeitura::SePresente,
     false},
    {u"CODIGOALEATORIO", u"CodigoAleatorio", TTipo::Inteiro, TLeitura::Nao, false},
    {u"NIVELPERMISSAOPESQUISA", u"NivelPermissaoPesquisa", TTipo::Inteiro, TLeitura::SePresente,
     true},
    {u"PERCMAXDESCCHECKOUT", u"PercMaxDescCheckout", TTipo::Real, TLeitura::SePresente, true},
    {u"EXCLUIRITEMDAV", u"ExcluirItemDAV", TTipo::Logico, TLeitura::SePresente, true},
    {u"FATURARDAV", u"FaturarDAV", TTipo::Logico, TLeitura::SePresente, true},
    {u"GRAVARDAV", u"GravarDAV", TTipo::Logico, TLeitura::SePresente, true},
    {u"PESQCLIENTECPFCNPJ", u"PesqClienteCPFCNPJ", TTipo::Logico, TLeitura::SePresente, true},
    {u"ALTERAPRECOCUSTOVENDAMANUAL", u"AlteraPrecoCustoVendaManual", TTipo::Inteiro,
     TLeitura::SePresente, true},
    {u"ALTERATPOIMPOSTOSPREVENDA", u"AlteraTPOImpostosPrevenda", TTipo::Logico,
     TLeitura::SePresente, true},
    {u"BAIXANEGATIVACAOCLIENTE", u"BaixaNegativacaoCliente", TTipo::Logico, TLeitura::SePresente,
     true},
    {u"CONSULTACLIENTEPORCPFCNPJ", u"Consultaclienteporcpfcnpj", TTipo::Logico,
     TLeitura::SePresente, true},
    {u"LIBERANFDEVOLUCAOCOMDIFERENCA", u"Liberanfdevolucaocomdiferenca", TTipo::Inteiro,
     TLeitura::SePresente, true},
    {u"IMPRIMERELOUTRASFILIAIS", u"ImprimeRelOutrasFiliais", TTipo::Inteiro, TLeitura::SePresente,
     true},
    {u"PERMISSAOABAPRECO", u"PermissaoAbaPreco", TTipo::Logico, TLeitura::Nao, false},
    {u"ESTORNAPAGTODIGITAL", u"EstornaPagtoDigital", TTipo::Logico, TLeitura::SePresente, true},
    {u"BAIXA_CREDITO_FORNECEDOR", u"Baixa_Credito_Fornecedor", TTipo::Inteiro, TLeitura::SePresente,
     true},
    {u"ESTORNA_CREDITO_FORNECEDOR", u"Estorna_Credito_Fornecedor", TTipo::Inteiro,
     TLeitura::SePresente, true},
    {u"ALTERATIPODOCRECEBERPREVENDA", u"AlteraTipoDocReceberPrevenda", TTipo::Inteiro,
     TLeitura::SePresente, true},
    {u"INFORMATAXAJUROSPREVENDA", u"InformaTaxaJurosPrevenda", TTipo::Logico, TLeitura::SePresente,
     true},
    {u"ACESSARRENTABILIDADEPREVENDA", u"AcessarRentabilidadePrevenda", TTipo::Logico,
     TLeitura::SePresente, true},
    {u"CONSULTAPEDIDOSFATURADOS", u"ConsultaPedidosFaturados", TTipo::Logico, TLeitura::SePresente,
     true},
    {u"CONSULTAPEDIDOSNAOFATURADOS", u"ConsultaPedidosNaoFaturados", TTipo::Logico,
     TLeitura::SePresente, true},
    {u"ALERTA_DEVOLUCAO_ENTREGA", u"Alerta_Devolucao_Entrega", TTipo::Inteiro, TLeitura::SePresente,
     true},
    {u"EXIBE_STATUS_TOBRELINT", u"ExibeStatusTobrelint", TTipo::Logico, TLeitura::SePresente, true},
    {u"AGENDAENVIOXML", u"AgendaEnvioXML", TTipo::Logico, TLeitura::SePresente, true},
    {u"DISPARAENVIOXML", u"DisparaEnvioXML", TTipo::Logico, TLeitura::SePresente, true},
    {u"ALTERAOPERACAOPREVENDA", u"AlteraOperacaoPreVenda", TTipo::Inteiro, TLeitura::SePresente,
     true},
    {u"UTILIZAPIPEDRIVE", nullptr, TTipo::Inteiro, TLeitura::Nao, false},
    {u"USAGESTOR", nullptr, TTipo::Inteiro, TLeitura::Nao, false},
    {u"ACESSASOMATORIAPEDIDOSCS", nullptr, TTipo::Inteiro, TLeitura::Nao, false},
};

QString texto(const char16_t *p)
{
    return QString::fromUtf16(p);
}

const TColuna *colunaDeNome(const QString &pNome)
{
    for (const TColuna &c : g_colunas)
        if (pNome.compare(texto(c.coluna), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

/// The upper-case column of a name that may reach a statement; raises for anything else.
const TColuna &colunaAceita(const QString &pNome, bool pExigePropriedade)
{
    const TColuna *c = colunaDeNome(pNome.trimmed());
    if (c == nullptr || (pExigePropriedade && c->propriedade == nullptr))
        throw EBase(u"Campo \"%1\" não pertence à tabela CADUSUA."_s.arg(pNome));
    return *c;
}

QVariant leCampo(const TFbCampo &pCampo, TTipo pTipo)
{
    switch (pTipo) {
    case TTipo::Texto:
    case TTipo::Memo:
        return pCampo.AsString();
    case TTipo::Real:
        return pCampo.AsFloat();
    case TTipo::Inteiro:
        return pCampo.AsInteger();
    case TTipo::Logico:
        return pCampo.AsInteger() == 1;
    case TTipo::Binario:
        return pCampo.AsBytes();
    case TTipo::Carimbo:
        return pCampo.IsNull() ? QDateTime() : pCampo.AsDateTime();
    }
    return {};
}

/// Date-time 0 when the stamp was never set.
QString textoCarimbo(const QDateTime &pVersion)
{
    const QDateTime valor =
        pVersion.isValid() ? pVersion : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return valor.toString(u"yyyy-MM-dd hh:mm:ss.zzz"_s);
}

void gravaParametro(TFbParametro pParametro, const QVariant &pValor, TTipo pTipo)
{
    switch (pTipo) {
    case TTipo::Texto:
        pParametro.AsString(pValor.toString());
        break;
    case TTipo::Memo:
        pParametro.AsMemo(pValor.toString());
        break;
    case TTipo::Real:
        pParametro.AsFloat(pValor.toDouble());
        break;
    case TTipo::Inteiro:
        pParametro.AsInteger(pValor.toInt());
        break;
    case TTipo::Logico:
        pParametro.AsInteger(pValor.toBool() ? 1 : 0);
        break;
    case TTipo::Binario:
        pParametro.AsBlob(pValor.toByteArray());
        break;
    case TTipo::Carimbo:
        pParametro.AsString(textoCarimbo(pValor.toDateTime()));
        break;
    }
}

TCadusua leCadusua(const TQueryBdeDbExpress &pQry, bool pColecao)
{
    TCadusua cadusua;
    for (const TColuna &c : g_colunas) {
        if (c.propriedade == nullptr || c.leitura == TLeitura::Nao)
            continue;
        const bool exigida =
            c.leitura == TLeitura::Sempre || (c.leitura == TLeitura::SempreNaColecao && pColecao);
        std::optional<TFbCampo> campo =
            exigida ? pQry.FieldByName(texto(c.coluna)) : pQry.FindField(texto(c.coluna));
        if (!campo)
            continue;
        Propriedades::preenche(TObjeto(cadusua), texto(c.propriedade), leCampo(*campo, c.tipo));
    }
    // Only the padding of a fixed-size column goes: a leading blank is part of another login
    // name, and " ADMIN" must never read as ADMIN.
    while (cadusua.Usuario.endsWith(u' '))
        cadusua.Usuario.chop(1);
    return cadusua;
}

void preencheParametros(TQueryBdeDbExpress &pQry, const TCadusua &pCadusua)
{
    for (const TColuna &c : g_colunas)
        if (c.grava)
            gravaParametro(pQry.ParamByName(texto(c.coluna)),
                           Propriedades::valor(TObjetoConst(pCadusua), texto(c.propriedade)),
                           c.tipo);
}

/// The wrapped error of RetornaNivelAcesso and RetornaCodTipoLan.
EBase erroConsulta(const std::exception &pErro)
{
    return EBase(u"Houve um erro ao consultar o usuário."_s + g_cr + mensagemDe(pErro) + g_cr
                 + NomeClasse(typeid(pErro)));
}

bool atualizaPermissaoLista(TFbConexao &pConexao, const QString &pUsuario, int pValor)
{
    return gravaDao(
        pConexao,
        u"UPDATE CADUSUA SET PERMISSAOLISTACLIENTES = %1 WHERE USUARIO = :PUSUARIO"_s.arg(pValor),
        [&](TQueryBdeDbExpress &qry) { qry.ParamByName(u"PUSUARIO"_s).AsString(pUsuario); },
        TOperacaoDao::Atualizacao, g_classe);
}

} // namespace

QString TCadusuaDao::MarcadorAcessoTotal()
{
    return QStringLiteral(TK_MARCADOR_ACESSO_TOTAL);
}

QString TCadusuaDao::SqlInsere()
{
    QStringList colunas;
    QStringList parametros;
    for (const TColuna &c : g_colunas) {
        if (!c.grava)
            continue;
        colunas << u"CADUSUA."_s + texto(c.coluna);
        parametros << u":"_s + texto(c.coluna);
    }
    return u"INSERT INTO CADUSUA ("_s + colunas.join(u", "_s) + u")"_s + g_cr + u"VALUES ("_s
           + parametros.join(u", "_s) + u")"_s;
}

QString TCadusuaDao::SqlAtualiza()
{
    QStringList atribuicoes;
    for (const TColuna &c : g_colunas)
        if (c.grava)
            atribuicoes << u"CADUSUA.%1 = :%1"_s.arg(texto(c.coluna));
    return u"UPDATE CADUSUA SET "_s + atribuicoes.join(u","_s + g_cr + u"       "_s) + g_cr
           + u"WHERE USUARIO = :USUARIO"_s;
}

std::optional<TCadusua> TCadusuaDao::FRetorna(const QString &pUsuario) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM CADUSUA      WHERE USUARIO = :USUARIO "_s);
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    return leCadusua(qry, false);
}

std::optional<TColCadusua> TCadusuaDao::FRetornaColecao(const QString &pCampoOrdernacao,
                                                        bool pAdmin, bool pAtivos) const
{
    const QString ordem = pCampoOrdernacao.trimmed().isEmpty()
                              ? u"USUARIO"_s
                              : texto(colunaAceita(pCampoOrdernacao, false).coluna);
    QString sql = u"SELECT * FROM CADUSUA "_s;
    if (pAtivos)
        sql += u" WHERE CADUSUA.ATIVO = 'S' "_s;
    sql += u" ORDER BY "_s + ordem;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    TColCadusua lista;
    for (qry.First(); !qry.Eof(); qry.Next()) {
        if (!pAdmin && qry.FieldByName(u"USUARIO"_s).AsString() == u"ADMIN"_s)
            continue;
        lista.PAdiciona(leCadusua(qry, true));
    }
    return lista;
}

bool TCadusuaDao::FInsere(const TCadusua &pCadusua) const
{
    if (pCadusua.Usuario.startsWith(u' '))
        throw EBase(u"O nome do usuário não pode começar com espaço."_s);
    return gravaDao(
        vConexao, SqlInsere(), [&](TQueryBdeDbExpress &qry) { preencheParametros(qry, pCadusua); },
        TOperacaoDao::Insercao, g_classe);
}

bool TCadusuaDao::FInsereColecao(const TColCadusua &pCadusua) const
{
    return ParaCadaElemento(pCadusua, [this](const TCadusua &c) { return FInsere(c); });
}

bool TCadusuaDao::FUpdate(const TCadusua &pCadusua) const
{
    return gravaDao(
        vConexao, SqlAtualiza(),
        [&](TQueryBdeDbExpress &qry) { preencheParametros(qry, pCadusua); },
        TOperacaoDao::Atualizacao, g_classe);
}

bool TCadusuaDao::FUpdateColecao(const TColCadusua &pCadusua) const
{
    return ParaCadaElemento(pCadusua, [this](const TCadusua &c) { return FUpdate(c); });
}

bool TCadusuaDao::FDeleta(const QString &pUsuario) const
{
    return gravaDao(
        vConexao, u"DELETE FROM CADUSUA        WHERE USUARIO = :USUARIO "_s,
        [&](TQueryBdeDbExpress &qry) { qry.ParamByName(u"USUARIO"_s).AsString(pUsuario); },
        TOperacaoDao::Exclusao, g_classe);
}

bool TCadusuaDao::concedePermissaoListaClientes(const QString &pUsuario) const
{
    return atualizaPermissaoLista(vConexao, pUsuario, 1);
}

bool TCadusuaDao::retiraPermissaoListaClientes(const QString &pUsuario) const
{
    return atualizaPermissaoLista(vConexao, pUsuario, 0);
}

bool TCadusuaDao::retornaPermissaoListaCliente(const QString &pUsuario) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(
        u"SELECT COUNT(PERMISSAOLISTACLIENTES) AS PERMISSAO FROM CADUSUA WHERE PERMISSAOLISTACLIENTES = 1"_s);
    qry.Open();
    if (qry.FieldByName(u"PERMISSAO"_s).AsInteger() == 0)
        return true;
    qry.SQL(u"SELECT PERMISSAOLISTACLIENTES FROM CADUSUA WHERE USUARIO = :PUSUARIO"_s);
    qry.ParamByName(u"PUSUARIO"_s).AsString(pUsuario);
    qry.Open();
    return !qry.IsEmpty() && qry.FieldByName(u"PERMISSAOLISTACLIENTES"_s).AsInteger() != 0;
}

TColCadusua TCadusuaDao::RetornaUsuariosPermissao(const QString &pCampo) const
{
    const TColuna &coluna = colunaAceita(pCampo, true);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Select Usuario, "_s + texto(coluna.coluna) + g_cr + u"  From Cadusua               "_s
            + g_cr + u" Where Cadusua.Ativo = 'S' "_s + g_cr + u" Order By Usuario            "_s);
    qry.Open();
    TColCadusua lista;
    for (qry.First(); !qry.Eof(); qry.Next()) {
        TCadusua cadusua;
        cadusua.Usuario = qry.FieldByName(u"USUARIO"_s).AsString();
        Propriedades::preenche(TObjeto(cadusua), texto(coluna.propriedade),
                               qry.Fields(1).AsVariant());
        lista.PAdiciona(cadusua);
    }
    return lista;
}

bool TCadusuaDao::VerificaPermissao(const QString &pUsuario, const QString &pCampo) const
{
    const TColuna &coluna = colunaAceita(pCampo, true);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT "_s + texto(coluna.coluna) + g_cr + u"  FROM CADUSUA           "_s + g_cr
            + u" WHERE USUARIO = :USUARIO"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    qry.Open();
    if (qry.IsEmpty())
        return false;
    return qry.Fields(0).AsFloat() != 0.0;
}

bool TCadusuaDao::GravaPermissaoUsuarios(const QString &pCampo,
                                         const TColCadusua &pColUsuario) const
{
    const TColuna &coluna = colunaAceita(pCampo, true);
    const QString nome = texto(coluna.coluna);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"UPDATE CADUSUA SET             "_s + g_cr + u"       "_s + nome + u" = :"_s + nome
            + g_cr + u" WHERE USUARIO = :USUARIO      "_s);
    for (const TCadusua &usuario : pColUsuario) {
        qry.ParamByName(u"USUARIO"_s).AsString(usuario.Usuario);
        const QVariant valor =
            Propriedades::valor(TObjetoConst(usuario), texto(coluna.propriedade));
        // ValorParametro: a Boolean as 1 or 0, anything else as its absolute value.
        if (valor.typeId() == QMetaType::Bool)
            qry.ParamByName(nome).AsInteger(valor.toBool() ? 1 : 0);
        else
            qry.ParamByName(nome).AsFloat(std::abs(valor.toDouble()));
        qry.ExecSql();
    }
    return true;
}

QStringList TCadusuaDao::retornaColecaoNomes(const QString &pCodEmpresa) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT USUARIO FROM CADUSUA WHERE CADUSUA.ATIVO = 'S' AND "
            u"(COALESCE(CADUSUA.CODEMPRESA, '') = '' "
            "OR COALESCE(CADUSUA.CODEMPRESA, '') = :PCODEMPRESA)"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
    qry.Open();
    QStringList nomes;
    for (qry.First(); !qry.Eof(); qry.Next())
        nomes << qry.Fields(0).AsString();
    return nomes;
}

int TCadusuaDao::RetornaNivelAcesso(const QString &pUsuario, const QString &pOpcaoMenu) const
{
    if (pUsuario.trimmed().isEmpty() || pOpcaoMenu.trimmed().isEmpty())
        return 0;
    if (pUsuario == u"ADMIN"_s || pUsuario == u"MESTRE"_s)
        return 3;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CADUSUA.GERENTE, CADUSUA.ALFA, COALESCE(CAST(ACESSOS.NIVELACESS AS "
                u"INTEGER),0) AS NIVELACESS "
                "FROM CADUSUA LEFT JOIN ACESSOS ON ACESSOS.USUARIO = CADUSUA.USUARIO AND "
                "ACESSOS.OPCAOMENU = :OPCMENU "
                "WHERE CADUSUA.ATIVO = 'S' AND CADUSUA.USUARIO = :USUARIO"_s);
        qry.ParamByName(u"OPCMENU"_s).AsString(pOpcaoMenu);
        qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
        qry.Open();
        if (qry.IsEmpty())
            return 0;
        if (qry.FieldByName(u"GERENTE"_s).AsString() == u"S"_s
            || qry.FieldByName(u"ALFA"_s).AsString() == MarcadorAcessoTotal())
            return 3;
        return static_cast<int>(NivelDoNumero(qry.FieldByName(u"NIVELACESS"_s).AsInteger()));
    } catch (const std::exception &e) {
        throw erroConsulta(e);
    }
}

QString TCadusuaDao::RetornaCodTipoLan(const QString &pUsuario) const
{
    if (pUsuario.trimmed().isEmpty())
        return {};
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CADUSUA.TPLANCBANCARIO FROM CADUSUA WHERE CADUSUA.USUARIO = :USUARIO"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
        qry.Open();
        return qry.IsEmpty() ? QString() : qry.Fields(0).AsString();
    } catch (const std::exception &e) {
        throw erroConsulta(e);
    }
}

#include "sales/model/UOrccabeDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UFiliaisDao.h"
#include "partners/records/UClienteDao.h"
#include "partners/records/UVendedorDaoImpl.h"
#include "sales/model/UOrcitemDaoImpl.h"

#include <QStringList>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeOrccabe = u"TOrccabeDaoImpl"_s;

// The columns kept as they stand; the five codes come from the related records. Dates left
// empty are written as 30/12/1899.
const TColunasDao g_colunasOrccabe = {
    {u"CODORC"_s, u"Codorc"_s},
    {u"DATAORCAMENTO"_s, u"Dataorcamento"_s, TTipoColuna::Data},
    {u"VALIDADE"_s, u"Validade"_s, TTipoColuna::Data},
    {u"NOMECLIENTE"_s, u"Nomecliente"_s},
    {u"CONTATO"_s, u"Contato"_s},
    {u"TELEFONE"_s, u"Telefone"_s},
    {u"CODPRAZO"_s, u"Codprazo"_s},
    {u"DESCONTOPERC"_s, u"Descontoperc"_s, TTipoColuna::Real},
    {u"CODIGOFEED"_s, u"Codigofeed"_s},
    {u"OBSERVACAO"_s, u"Observacao"_s, TTipoColuna::Memo},
    {u"NUMORD"_s, u"Numord"_s},
    {u"TOTALORCAMENTO"_s, u"Totalorcamento"_s, TTipoColuna::Real},
    {u"FRETE"_s, u"Frete"_s, TTipoColuna::Real},
    {u"CODLOCAL01"_s, u"Codlocal01"_s},
    {u"CODLOCAL02"_s, u"Codlocal02"_s},
    {u"CODLOCAL03"_s, u"Codlocal03"_s},
    {u"QTDFRETE01"_s, u"Qtdfrete01"_s, TTipoColuna::Real},
    {u"QTDFRETE02"_s, u"Qtdfrete02"_s, TTipoColuna::Real},
    {u"QTDFRETE03"_s, u"Qtdfrete03"_s, TTipoColuna::Real},
    {u"VENCPARC01"_s, u"Vencparc01"_s, TTipoColuna::Data},
    {u"VENCPARC02"_s, u"Vencparc02"_s, TTipoColuna::Data},
    {u"VENCPARC03"_s, u"Vencparc03"_s, TTipoColuna::Data},
    {u"VENCPARC04"_s, u"Vencparc04"_s, TTipoColuna::Data},
    {u"VENCPARC05"_s, u"Vencparc05"_s, TTipoColuna::Data},
    {u"VENCPARC06"_s, u"Vencparc06"_s, TTipoColuna::Data},
    {u"VLRPARC01"_s, u"Vlrparc01"_s, TTipoColuna::Real},
    {u"VLRPARC02"_s, u"Vlrparc02"_s, TTipoColuna::Real},
    {u"VLRPARC03"_s, u"Vlrparc03"_s, TTipoColuna::Real},
    {u"VLRPARC04"_s, u"Vlrparc04"_s, TTipoColuna::Real},
    {u"VLRPARC05"_s, u"Vlrparc05"_s, TTipoColuna::Real},
    {u"VLRPARC06"_s, u"Vlrparc06"_s, TTipoColuna::Real},
    {u"CODFORMA"_s, u"Codforma"_s},
    {u"VENC1PARC"_s, u"Venc1parc"_s, TTipoColuna::Data},
    {u"NUMPARC"_s, u"Numparc"_s, TTipoColuna::Real},
    {u"VLRPARC"_s, u"Vlrparc"_s, TTipoColuna::Real},
    {u"DTENTREGA"_s, u"Dtentrega"_s, TTipoColuna::Data},
    {u"VENDATROCA"_s, u"Vendatroca"_s},
    {u"ORCVENDATROCA"_s, u"Orcvendatroca"_s},
    {u"DESCONTODEVOL"_s, u"Descontodevol"_s, TTipoColuna::Real},
    {u"TAXASERVICO"_s, u"Taxaservico"_s, TTipoColuna::Real},
    {u"VLRENTRADA"_s, u"Vlrentrada"_s, TTipoColuna::Real},
    {u"REGISTROEMUSO"_s, u"Registroemuso"_s},
    {u"JUROS"_s, u"Juros"_s, TTipoColuna::Real},
    {u"CODPRAZO2"_s, u"Codprazo2"_s},
    {u"VENCPARC01_2"_s, u"Vencparc01_2"_s, TTipoColuna::Data},
    {u"VLRPARC01_2"_s, u"Vlrparc01_2"_s, TTipoColuna::Real},
    {u"CODCONTATO"_s, u"Codcontato"_s, TTipoColuna::Inteiro},
    {u"SEGUROFINANCIAMENTO"_s, u"Segurofinanciamento"_s, TTipoColuna::Real},
    {u"CODROTA"_s, u"Codrota"_s},
    {u"TIPOPEDIDOEXP"_s, u"Tipopedidoexp"_s},
    {u"CODPEDIDOEXP"_s, u"Codpedidoexp"_s},
    {u"CODTVENDA"_s, u"Codtvenda"_s},
    {u"CODTRANSPT"_s, u"Codtranspt"_s},
    {u"CODCONTENTREGA"_s, u"Codcontentrega"_s},
    {u"DATAFATURAMENTO"_s, u"Datafaturamento"_s, TTipoColuna::Data},
    {u"USOUANALISECREDITO"_s, u"Usouanalisecredito"_s},
    {u"NOMECLIENTE2"_s, u"Nomecliente2"_s},
    {u"DESCPROMOCAO"_s, u"Descpromocao"_s, TTipoColuna::Real},
    {u"DESCONTOVALOR"_s, u"Descontovalor"_s, TTipoColuna::Real},
    {u"CODMOTIVONAOVENDA"_s, u"Codmotivonaovenda"_s},
    {u"CANCELADO"_s, u"Cancelado"_s},
    {u"USUARIO"_s, u"Usuario"_s},
    {u"NUMCUPOM"_s, u"Numcupom"_s},
    {u"MAQUINA"_s, u"Maquina"_s},
    {u"TIPOPEDIDOIMPORTADO"_s, u"Tipopedidoimportado"_s},
    {u"CODPEDIDOIMPORTADO"_s, u"Codpedidoimportado"_s},
    {u"DATAHORAPEDIDOPALM"_s, u"Datahorapedidopalm"_s},
    {u"DATAHORAIMPORTACAOPEDIDOPALM"_s, u"Datahoraimportacaopedidopalm"_s},
    {u"OBSDTENTREGA"_s, u"Obsdtentrega"_s},
    {u"DATAHORAFATURAMENTO"_s, u"Datahorafaturamento"_s},
    {u"NUMLIBERACAO"_s, u"Numliberacao"_s},
    {u"ORCENVIADO"_s, u"Orcenviado"_s},
    {u"NOMEMAQUINA"_s, u"Nomemaquina"_s},
    {u"HORAENTREGA"_s, u"Horaentrega"_s},
    {u"GERARESERVA"_s, u"Gerareserva"_s},
    {u"HORAFECHAMENTO"_s, u"Horafechamento"_s},
};

const QStringList g_codigos = {u"CODEMPRESA"_s, u"CODVENDEDOR"_s, u"CODVENDEDOR2"_s,
                               u"CODCLIENTE"_s, u"CODCLIENTE2"_s};

struct TLinhaOrccabe
{
    TOrccabe cabecalho;
    QString codempresa;
    QString codvendedor;
    QString codvendedor2;
    QString codcliente;
    QString codcliente2;
};

QStringList colunasGravadas()
{
    QStringList nomes = g_codigos;
    for (const TColunaDao &coluna : g_colunasOrccabe)
        nomes << coluna.Coluna;
    return nomes;
}

void liga(TQueryBdeDbExpress &q, const TOrccabe &o)
{
    ColunasDao::Liga(q, TObjetoConst(o), g_colunasOrccabe);
    q.ParamByName(u"CODEMPRESA"_s).AsString(o.Filial ? o.Filial->Codempresa : QString());
    q.ParamByName(u"CODVENDEDOR"_s).AsString(o.Vendedor ? o.Vendedor->Codvendedor : QString());
    q.ParamByName(u"CODVENDEDOR2"_s).AsString(o.Vendedor2 ? o.Vendedor2->Codvendedor : QString());
    q.ParamByName(u"CODCLIENTE"_s).AsString(o.Cliente ? o.Cliente->Codcliente : QString());
    q.ParamByName(u"CODCLIENTE2"_s).AsString(o.Cliente2 ? o.Cliente2->Codcliente : QString());
}

TCondicao porChave(const QString &pCodempresa, const QString &pCodorc)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODORC"_s, pCodorc);
}

bool deletaDe(TFbConexao &pConexao, const QString &pTabela, const QString &pCodempresa,
              const QString &pCodorc)
{
    const TCondicao chave = porChave(pCodempresa, pCodorc);
    return ColunasDao::Executa(
        pConexao, u"DELETE FROM "_s + pTabela + u" WHERE "_s + chave.Fragmento(),
        [&](TQueryBdeDbExpress &q) { chave.Aplica(q); }, TOperacaoDao::Exclusao, g_classeOrccabe);
}

} // namespace

std::optional<TColOrccabe> TOrccabeDaoImpl::le(const QString &pSql, const TCondicao &pCondicao,
                                               bool pBuscaItens) const
{
    std::vector<TLinhaOrccabe> linhas;
    ColunasDao::percorre(
        vConexao, pSql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            linhas.push_back({ColunasDao::LeModelo<TOrccabe>(q, g_colunasOrccabe),
                              q.FieldByName(u"CODEMPRESA"_s).AsString(),
                              q.FieldByName(u"CODVENDEDOR"_s).AsString(),
                              q.FieldByName(u"CODVENDEDOR2"_s).AsString(),
                              q.FieldByName(u"CODCLIENTE"_s).AsString(),
                              q.FieldByName(u"CODCLIENTE2"_s).AsString()});
        });
    if (linhas.empty())
        return std::nullopt;
    const TFiliaisDao filiais(vConexao);
    TVendedorDaoImpl vendedores(vConexao);
    TClienteDao clientes(vConexao);
    const TOrcitemDaoImpl itens(vConexao);
    TColOrccabe lista;
    for (TLinhaOrccabe &linha : linhas) {
        TOrccabe &o = linha.cabecalho;
        if (!linha.codempresa.isEmpty())
            o.Filial = filiais.FRetorna(linha.codempresa);
        if (!linha.codvendedor.isEmpty())
            o.Vendedor = vendedores.FRetorna(linha.codvendedor, false);
        if (!linha.codvendedor2.isEmpty())
            o.Vendedor2 = vendedores.FRetorna(linha.codvendedor2, false);
        if (!linha.codcliente.isEmpty())
            o.Cliente = clientes.FRetorna(linha.codcliente);
        if (!linha.codcliente2.isEmpty())
            o.Cliente2 = clientes.FRetorna(linha.codcliente2);
        if (pBuscaItens) {
            // The item lookups need the codes as stored, also when the branch record is gone.
            TOrccabe chave;
            chave.Filial->Codempresa = linha.codempresa;
            chave.Codorc = o.Codorc;
            o.Itens = itens.FRetornaColecao(chave);
        }
        lista.append(o);
    }
    return lista;
}

std::optional<TColOrccabe> TOrccabeDaoImpl::FRetornaColecao(const TCondicao &VfCondicao) const
{
    return le(u"SELECT * FROM ORCCABE "_s + VfCondicao.LinhaWhere(), VfCondicao, true);
}

std::optional<TOrccabe> TOrccabeDaoImpl::FRetorna(const TCondicao &pCondicao,
                                                  bool pBuscaItens) const
{
    // Only the first row is wanted: the others are not looked up.
    std::optional<TColOrccabe> linhas =
        le(u"SELECT FIRST 1 * FROM ORCCABE "_s + pCondicao.LinhaWhere(), pCondicao, pBuscaItens);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TOrccabe> TOrccabeDaoImpl::RetornaOrcamentoRota(const QString &pCodempresa,
                                                              const QString &pCodorc,
                                                              bool pBuscaItens) const
{
    return FRetorna(porChave(pCodempresa, pCodorc), pBuscaItens);
}

bool TOrccabeDaoImpl::FInsere(const TOrccabe &pOrccabe) const
{
    const QStringList colunas = colunasGravadas();
    return ColunasDao::Executa(
        vConexao,
        u"INSERT INTO ORCCABE (%1) VALUES (:%2)"_s.arg(colunas.join(u", "_s),
                                                       colunas.join(u", :"_s)),
        [&](TQueryBdeDbExpress &q) { liga(q, pOrccabe); }, TOperacaoDao::Insercao, g_classeOrccabe);
}

bool TOrccabeDaoImpl::FUpdate(const TOrccabe &pOrccabe) const
{
    QStringList atribuicoes;
    for (const QString &coluna : colunasGravadas())
        if (coluna != u"CODEMPRESA"_s && coluna != u"CODORC"_s)
            atribuicoes << coluna + u" = :"_s + coluna;
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE ORCCABE SET %1 WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"_s.arg(
            atribuicoes.join(u", "_s)),
        [&](TQueryBdeDbExpress &q) { liga(q, pOrccabe); }, TOperacaoDao::Atualizacao,
        g_classeOrccabe);
}

bool TOrccabeDaoImpl::FInsereColecao(const TColOrccabe &pOrccabe) const
{
    return ParaCadaElemento(pOrccabe, [this](const TOrccabe &o) { return FInsere(o); });
}

bool TOrccabeDaoImpl::FUpdateColecao(const TColOrccabe &pOrccabe) const
{
    return ParaCadaElemento(pOrccabe, [this](const TOrccabe &o) { return FUpdate(o); });
}

bool TOrccabeDaoImpl::FDeleta(const QString &pCodempresa, const QString &pCodorc) const
{
    return deletaDe(vConexao, u"ORCCABE"_s, pCodempresa, pCodorc);
}

bool TOrccabeDaoImpl::DeletaOrcConvenio(const QString &pCodempresa, const QString &pCodorc) const
{
    return deletaDe(vConexao, u"ORCCONVENIO"_s, pCodempresa, pCodorc);
}

bool TOrccabeDaoImpl::DeletaOrcErro(const QString &pCodempresa, const QString &pCodorc) const
{
    // Only some databases keep the errors of quotations: without the table there is nothing to
    // delete.
    if (!TQueryBdeDbExpress(vConexao).TabelaExiste(u"ORCERRO"_s))
        return false;
    return deletaDe(vConexao, u"ORCERRO"_s, pCodempresa, pCodorc);
}

std::optional<TColOrccabe> TOrccabeDaoImpl::RetornaColecaoOrcamento(
    const QString &pCodEmpresa, const QString &pCodCliente, const QString &pRotas, const QString &,
    const QDate &pDataIni, const QDate &pDataFim, const TEventProgress &pProgresso) const
{
    QString sql =
        u"SELECT O.* FROM ORCCABE O "
        "LEFT JOIN PEDIDOC P ON P.CODEMPRESAORC = O.CODEMPRESA AND P.CODORC = O.CODORC "
        "JOIN CLIENTE C ON C.CODCLIENTE = O.CODCLIENTE "
        "WHERE O.CODEMPRESA = :CODEMPRESA AND O.DATAORCAMENTO BETWEEN :DATAINI AND :DATAFIM "
        "AND (O.VALIDADE IS NULL OR O.VALIDADE >= :HOJE) AND P.CODEMPRESA IS NULL "
        "AND EXISTS (SELECT 1 FROM ORCITEM I JOIN PRODUTO PR ON PR.CODPROD = I.CODPROD "
        "WHERE I.CODEMPRESA = O.CODEMPRESA AND I.CODORC = O.CODORC AND PR.TIPOPROD <> 'S' "
        "AND PR.CODTIPOPRODUTO NOT IN ('07', '08'))"_s;
    TCondicao condicao;
    condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"DATAINI"_s, pDataIni)
        .Valor(u"DATAFIM"_s, pDataFim)
        .Valor(u"HOJE"_s, QDate::currentDate());
    if (!pCodCliente.trimmed().isEmpty()) {
        sql += u" AND O.CODCLIENTE = :CODCLIENTE"_s;
        condicao.Valor(u"CODCLIENTE"_s, pCodCliente);
    }
    if (!pRotas.trimmed().isEmpty()) {
        QStringList marcas;
        const QStringList rotas = pRotas.split(u',');
        for (qsizetype i = 0; i < rotas.size(); ++i) {
            marcas << u":ROTA%1"_s.arg(i);
            condicao.Valor(u"ROTA%1"_s.arg(i), rotas[i].trimmed());
        }
        sql += u" AND O.CODROTA IN (%1)"_s.arg(marcas.join(u", "_s));
    }
    std::optional<TColOrccabe> lidos = le(sql, condicao, true);
    if (!lidos)
        return std::nullopt;
    const int total = static_cast<int>(lidos->size());
    TColOrccabe lista;
    for (const TOrccabe &orcamento : *lidos) {
        lista.PAdiciona(orcamento);
        if (pProgresso)
            pProgresso(total, static_cast<int>(lista.size()));
    }
    return lista;
}

std::optional<TColOrccabe>
TOrccabeDaoImpl::RetornaColecaoOrcamentoSimplesPesquisa(const TCondicao &pCondicao) const
{
    TColOrccabe lista;
    ColunasDao::percorre(
        vConexao,
        u"SELECT ORCCABE.*, C.NOME AS NOMECLIENTECADASTRO, C.NOMEFANTASIA, "
        "V.NOME AS NOMEVENDEDOR FROM ORCCABE "
        "LEFT JOIN CLIENTE C ON C.CODCLIENTE = ORCCABE.CODCLIENTE "
        "LEFT JOIN VENDEND V ON V.CODVENDEDOR = ORCCABE.CODVENDEDOR "_s
            + pCondicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TOrccabe o;
            o.Filial->Codempresa = q.FieldByName(u"CODEMPRESA"_s).AsString();
            o.Codorc = q.FieldByName(u"CODORC"_s).AsString();
            o.Cliente->Codcliente = q.FieldByName(u"CODCLIENTE"_s).AsString();
            // The registered name; a quotation for an unregistered customer shows the name
            // written on it.
            const QString cadastro = q.FieldByName(u"NOMECLIENTECADASTRO"_s).AsString();
            o.Cliente->Nome =
                cadastro.isEmpty() ? q.FieldByName(u"NOMECLIENTE"_s).AsString() : cadastro;
            o.Cliente->Nomefantasia = q.FieldByName(u"NOMEFANTASIA"_s).AsString();
            const TFbCampo data = q.FieldByName(u"DATAORCAMENTO"_s);
            o.Dataorcamento = data.IsNull() ? QDateTime() : data.AsDateTime();
            o.Horafechamento = q.FieldByName(u"HORAFECHAMENTO"_s).AsString();
            o.Descontovalor = q.FieldByName(u"DESCONTOVALOR"_s).AsFloat();
            o.Totalorcamento = q.FieldByName(u"TOTALORCAMENTO"_s).AsFloat();
            o.Observacao = q.FieldByName(u"OBSERVACAO"_s).AsString();
            o.Frete = q.FieldByName(u"FRETE"_s).AsFloat();
            const QString vendedor = q.FieldByName(u"CODVENDEDOR"_s).AsString();
            if (!vendedor.trimmed().isEmpty()) {
                o.Vendedor->Codvendedor = vendedor;
                o.Vendedor->Nome = q.FieldByName(u"NOMEVENDEDOR"_s).AsString();
            }
            lista.PAdiciona(o);
        });
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

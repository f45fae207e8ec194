#include "partners/sellers/UVendedorBO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Auditoria.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/ui/uMessageUtil.h"
#include "partners/records/UVendedorDaoImpl.h"
#include "partners/sellers/CodigosDeCadastro.h"
#include "platform/EBase.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString g_obsListagem = u"OBS: Listagem limitada a 10 registros por vez."_s;

/// "code-name" of each row of a query of two columns.
QStringList linhasCodigoNome(TQueryBdeDbExpress &pQry)
{
    QStringList linhas;
    for (pQry.Open(); !pQry.Eof(); pQry.Next())
        linhas << pQry.Fields(0).AsString().trimmed() + u"-"_s + pQry.Fields(1).AsString().trimmed();
    return linhas;
}

QString recusaVendedorBO(const QString &pTitulo, const QStringList &pLinhas)
{
    return pTitulo + u"\n\n"_s + pLinhas.join(u'\n') + u"\n\n"_s + g_obsListagem;
}

bool existeVendedorBO(TFbConexao &pConexao, const QString &pSql, const QString &pCodigo)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.ParamByName(u"C"_s).AsString(pCodigo);
    qry.Open();
    return !qry.Eof();
}

} // namespace

TVendedorBO::TVendedorBO(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

QString TVendedorBO::FProximoCodigo() const
{
    // Only numeric codes count: a code typed by hand elsewhere must not stop the register.
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT MAX(CODVENDEDOR) FROM VENDEND WHERE CODVENDEDOR SIMILAR TO '[0-9]+'"_s);
    qry.Open();
    return proximoCodigo(qry.Fields(0).AsString(), 4);
}

bool TVendedorBO::FSupervisorNaRede(const QString &pCodSupervisor,
                                    const QString &pCodVendedor) const
{
    QSet<QString> vistos;
    QString atual = pCodSupervisor.trimmed();
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODSUPERVISOR FROM VENDEND WHERE CODVENDEDOR = :C"_s);
    while (!atual.isEmpty()) {
        if (vistos.contains(atual))
            return true;
        vistos.insert(atual);
        qry.Close();
        qry.ParamByName(u"C"_s).AsString(atual);
        qry.Open();
        if (qry.Eof())
            return false;
        const QString acima = qry.Fields(0).AsString().trimmed();
        if (!acima.isEmpty() && acima == pCodVendedor.trimmed())
            return true;
        atual = acima;
    }
    return false;
}

QString TVendedorBO::FSemLinksParaPreposto(const QString &pCodResponsavel,
                                           const QString &pCodVendedor) const
{
    const QString codigo = funcoes::StrZero(pCodResponsavel, 4);
    if (pCodResponsavel.trimmed().isEmpty())
        return {};
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT NOME, LINKSFORCAVENDAPREPOSTOS FROM VENDEND WHERE CODVENDEDOR = :C"_s);
    qry.ParamByName(u"C"_s).AsString(codigo);
    qry.Open();
    if (qry.Eof() || qry.Fields(1).IsNull())
        return {};
    const QString nome = qry.Fields(0).AsString().trimmed();
    const int links = qry.Fields(1).AsInteger();

    TQueryBdeDbExpress conta(vConexao);
    conta.SQL(u"SELECT COUNT(*) FROM VENDEND WHERE CODVENDEDORRESPONSAVEL = :R"
              u" AND CODVENDEDOR <> :C"_s);
    conta.ParamByName(u"R"_s).AsInteger(codigo.toInt());
    conta.ParamByName(u"C"_s).AsString(pCodVendedor.trimmed());
    conta.Open();
    // At or above the limit: a limit lowered after the agents were linked refuses too.
    if (conta.Fields(0).AsInteger() < links)
        return {};
    return u"O vendedor "_s + codigo + u" - "_s + nome
           + u" não possui links disponíveis para um novo cadastro de presposto."_s;
}

QString TVendedorBO::Grava(TVendedor pVendedor, bool pInclusao, bool pSenhaRedigitada)
{
    TGravacaoVendedor gravacao;
    gravacao.Inclusao = pInclusao;
    gravacao.SenhaRedigitada = pSenhaRedigitada;
    gravacao.SenhaFarmPopRedigitada = pSenhaRedigitada;
    if (pVendedor.CodVendedorResponsavel != 0)
        gravacao.CodVendedorResponsavel = pVendedor.CodVendedorResponsavel;
    if (pVendedor.LinksForcaVendaPrepostos != 0)
        gravacao.LinksForcaVendaPrepostos = pVendedor.LinksForcaVendaPrepostos;
    return Grava(std::move(pVendedor), gravacao);
}

QString TVendedorBO::Grava(TVendedor pVendedor, const TGravacaoVendedor &pGravacao)
{
    TEscopoTransacao transacao(vConexao);
    TVendedorDaoImpl dao(vConexao);
    if (pGravacao.Inclusao) {
        pVendedor.Codvendedor = FProximoCodigo();
        dao.FInsere(pVendedor);
    } else {
        const std::optional<TVendedor> gravado = dao.FRetorna(pVendedor.Codvendedor, false);
        if (!gravado)
            throw EBase(u"Código não cadastrado!"_s);
        if (!pGravacao.SenhaRedigitada)
            pVendedor.Senhatransf = gravado->Senhatransf;
        if (!pGravacao.SenhaFarmPopRedigitada)
            pVendedor.Senhafarmpop = gravado->Senhafarmpop;
        pVendedor.Dataultimavisita = gravado->Dataultimavisita;
        pVendedor.Ultimavisitamarcada = gravado->Ultimavisitamarcada;
        pVendedor.Version = gravado->Version;
        pVendedor.Cod_vendedor_java = gravado->Cod_vendedor_java;
        pVendedor.Codfid = gravado->Codfid;
        pVendedor.Valordescontomanga = gravado->Valordescontomanga;
        dao.FUpdate(pVendedor);
        if (pVendedor.Ativo == u"N"_s) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"UPDATE VENDEND SET ATIVO = 'N' WHERE CODVENDEDORRESPONSAVEL = :R"_s);
            qry.ParamByName(u"R"_s).AsInteger(pVendedor.Codvendedor.toInt());
            qry.ExecSql();
        }
    }
    TQueryBdeDbExpress links(vConexao);
    links.SQL(u"UPDATE VENDEND SET CODVENDEDORRESPONSAVEL = :R, LINKSFORCAVENDAPREPOSTOS = :L"
              u" WHERE CODVENDEDOR = :C"_s);
    if (pGravacao.CodVendedorResponsavel)
        links.ParamByName(u"R"_s).AsInteger(*pGravacao.CodVendedorResponsavel);
    else
        links.ParamByName(u"R"_s).Clear();
    if (pGravacao.LinksForcaVendaPrepostos)
        links.ParamByName(u"L"_s).AsInteger(*pGravacao.LinksForcaVendaPrepostos);
    else
        links.ParamByName(u"L"_s).Clear();
    links.ParamByName(u"C"_s).AsString(pVendedor.Codvendedor);
    links.ExecSql();
    if (pGravacao.ApagaNiveis) {
        TQueryBdeDbExpress niveis(vConexao);
        niveis.SQL(u"DELETE FROM COMISSAONIVEL WHERE CODVENDEDOR = :C"_s);
        niveis.ParamByName(u"C"_s).AsString(pVendedor.Codvendedor);
        niveis.ExecSql();
    }
    gravaIntegracao(pVendedor.Codvendedor, pGravacao.Inclusao ? u"I"_s : u"A"_s);
    transacao.Confirma();
    return pVendedor.Codvendedor;
}

void TVendedorBO::gravaIntegracao(const QString &pCodVendedor, const QString &pAcao)
{
    if (!vIntegracao)
        return;
    TQueryBdeDbExpress origem(vConexao);
    origem.SQL(u"SELECT * FROM VENDEND WHERE CODVENDEDOR = :C"_s);
    origem.ParamByName(u"C"_s).AsString(pCodVendedor);
    origem.Open();
    TQueryBdeDbExpress destino(vConexao);
    funcoes::GravaMvIntegTabela(u"Vendend"_s, pCodVendedor, pAcao, destino, origem);
}

QString TVendedorBO::FVinculos(const QString &pCodVendedor) const
{
    TQueryBdeDbExpress qry(vConexao);
    if (qry.TabelaExiste(u"TECNICO"_s)) {
        qry.SQL(u"SELECT FIRST 10 CODTECNICO, NOMETECNICO FROM TECNICO WHERE CODVENDEDOR = :C"
                u" ORDER BY CODVENDEDOR"_s);
        qry.ParamByName(u"C"_s).AsString(pCodVendedor);
        const QStringList tecnicos = linhasCodigoNome(qry);
        if (!tecnicos.isEmpty())
            return recusaVendedorBO(u"O vendedor não pode ser excluído porque está vinculado ao(s) "
                                    u"técnico(s) abaixo:"_s,
                                    tecnicos);
        qry.Close();
    }
    qry.SQL(u"SELECT FIRST 10 CODCLIENTE, NOME FROM CLIENTE WHERE CODVENDEND1 = :C"
            u" ORDER BY CODCLIENTE"_s);
    qry.ParamByName(u"C"_s).AsString(pCodVendedor);
    const QStringList clientes = linhasCodigoNome(qry);
    if (!clientes.isEmpty())
        return recusaVendedorBO(u"O vendedor não pode ser excluído porque está vinculado ao(s) "
                                u"cliente(s) abaixo:"_s,
                                clientes);
    return {};
}

QStringList TVendedorBO::FDocumentos(const QString &pCodVendedor) const
{
    QStringList achados;
    if (existeVendedorBO(
            vConexao,
            u"SELECT FIRST 1 1 FROM PEDIDOC WHERE CODVENDEDOR = :C OR (CODVENDEDOR2 = :C"
            u" AND COALESCE(FATURADO, 'N') <> 'X')"_s,
            pCodVendedor))
        achados << u"pedido"_s;
    if (existeVendedorBO(vConexao, u"SELECT FIRST 1 1 FROM ORCCABE WHERE CODVENDEDOR = :C"_s,
                         pCodVendedor))
        achados << u"orçamento"_s;
    if (existeVendedorBO(vConexao, u"SELECT FIRST 1 1 FROM NFSAIDC WHERE CODVENDEDOR = :C"_s,
                         pCodVendedor))
        achados << u"Nota fiscal"_s;
    return achados;
}

bool TVendedorBO::PExclui(const QString &pCodVendedor)
{
    const QString vinculos = FVinculos(pCodVendedor);
    if (!vinculos.isEmpty()) {
        TMessageUtil::Alerta(vinculos);
        return false;
    }
    const QStringList documentos = FDocumentos(pCodVendedor);
    if (!documentos.isEmpty()) {
        if (TMessageUtil::Pergunta(u"Processo abortado. Existe(m) "_s + documentos.join(u", "_s)
                                   + u" para este vendedor, deseja desativa-lo? "_s)) {
            TEscopoTransacao transacao(vConexao);
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"UPDATE VENDEND SET ATIVO = 'N' WHERE CODVENDEDOR = :C"_s);
            qry.ParamByName(u"C"_s).AsString(pCodVendedor);
            qry.ExecSql();
            transacao.Confirma();
        }
        return false;
    }
    if (!TMessageUtil::Pergunta(u"Confirma a exclusão deste vendedor?"_s))
        return false;
    TEscopoTransacao transacao(vConexao);
    gravaIntegracao(pCodVendedor, u"E"_s);
    TVendedorDaoImpl(vConexao).FDeleta(pCodVendedor);
    transacao.Confirma();
    return true;
}

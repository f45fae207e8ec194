#include "sales/model/uClassSolProdNaoDispDAO.h"

#include "platform/db/EBancoDados.h"
#include "platform/db/FbConexao.h"

using namespace Qt::StringLiterals;
namespace solProdNaoDisp = uClassSolProdNaoDisp;

namespace {

// Tries of a numbered insert before the failure goes to the caller.
constexpr int g_tentativasSolProdNaoDisp = 5;

QString gradeOuZerosSolProdNaoDisp(const QString &pCodGrade)
{
    const QString grade = pCodGrade.trimmed();
    return grade.isEmpty() ? u"0000"_s : grade;
}

void ligaCabecalhoSolProdNaoDisp(TQueryBdeDbExpress &q, const solProdNaoDisp::TClassSolicitacaoProduto &s)
{
    q.ParamByName(u"NUM_SOLICITACAO"_s).AsInteger(s.Num_Solicitacao);
    q.ParamByName(u"DATA"_s).AsDate(s.Data);
    q.ParamByName(u"CODEMPRESA"_s).AsString(s.CodEmpresa);
    q.ParamByName(u"CODVENDEDOR"_s).AsString(s.CodVendedor);
    q.ParamByName(u"OBSERVACAO"_s).AsString(s.Observacao);
    q.ParamByName(u"COD_CLIENTE"_s).AsString(s.Cod_Cliente);
    q.ParamByName(u"NOME_CLIENTE"_s).AsString(s.Nome_Cliente);
    q.ParamByName(u"TEL_CLIENTE"_s).AsString(s.Tel_Cliente);
    q.ParamByName(u"CEL_CLIENTE"_s).AsString(s.Cel_Cliente);
    q.ParamByName(u"EMAIL_CLIENTE"_s).AsString(s.Email_Cliente);
    q.ParamByName(u"STATUS"_s).AsString(s.Status);
    q.ParamByName(u"EMAIL_ENVIADO"_s).AsInteger(s.Email_Enviado);
}

void ligaItemSolProdNaoDisp(TQueryBdeDbExpress &q, const solProdNaoDisp::TClassItensSolicitacao &i)
{
    q.ParamByName(u"NUM_SOLICITACAO"_s).AsInteger(i.Num_Solicitacao);
    q.ParamByName(u"CODPROD"_s).AsString(i.CodProd);
    q.ParamByName(u"DESCRICAO"_s).AsString(i.Descricao);
    q.ParamByName(u"CODGRADE"_s).AsString(gradeOuZerosSolProdNaoDisp(i.CodGrade));
    q.ParamByName(u"QTDE_SOL"_s).AsFloat(i.Qtde_Sol);
    q.ParamByName(u"PRECO_ATUAL"_s).AsFloat(i.Preco_Atual);
    q.ParamByName(u"ENVIAR_EMAIL"_s).AsInteger(i.Enviar_Email);
}

const QString g_insereCabecalhoSolProdNaoDisp =
    u"insert into SOL_PROD_IND_C (NUM_SOLICITACAO, DATA, CODEMPRESA, CODVENDEDOR, OBSERVACAO, "
    "COD_CLIENTE, NOME_CLIENTE, TEL_CLIENTE, CEL_CLIENTE, EMAIL_CLIENTE, STATUS, EMAIL_ENVIADO) "
    "values (:NUM_SOLICITACAO, :DATA, :CODEMPRESA, :CODVENDEDOR, :OBSERVACAO, :COD_CLIENTE, "
    ":NOME_CLIENTE, :TEL_CLIENTE, :CEL_CLIENTE, :EMAIL_CLIENTE, :STATUS, :EMAIL_ENVIADO)"_s;

} // namespace

TClassSolProdNaoDispDAO::TClassSolProdNaoDispDAO(TFbConexao &cConexao)
    : MConexao(cConexao)
    , MQuery(cConexao)
{}

void TClassSolProdNaoDispDAO::PIniciaTransacao()
{
    if (!MConexao.EmTransacao())
        MConexao.IniciaTransacao();
}

void TClassSolProdNaoDispDAO::PConfirmaTransacao()
{
    if (MConexao.EmTransacao())
        MConexao.ConfirmaTransacao();
}

void TClassSolProdNaoDispDAO::PCancelaTransacao()
{
    if (MConexao.EmTransacao())
        MConexao.CancelaTransacao();
}

int TClassSolProdNaoDispDAO::FRetornaMaxNumSolicitacao()
{
    MQuery.SQL(u"select coalesce(max(NUM_SOLICITACAO), 0) + 1 as PROXIMO from SOL_PROD_IND_C"_s);
    MQuery.Open();
    const int proximo = MQuery.FieldByName(u"PROXIMO"_s).AsInteger();
    MQuery.Close();
    return proximo;
}

void TClassSolProdNaoDispDAO::PInsereCabecalho(
    const solProdNaoDisp::TClassSolicitacaoProduto &ObjSolicitacaoProduto)
{
    MQuery.SQL(g_insereCabecalhoSolProdNaoDisp);
    ligaCabecalhoSolProdNaoDisp(MQuery, ObjSolicitacaoProduto);
    MQuery.ExecSql();
}

int TClassSolProdNaoDispDAO::FInsereCabecalhoNumerado(
    solProdNaoDisp::TClassSolicitacaoProduto &ObjSolicitacaoProduto)
{
    // The number is unique over every branch, while the key also holds the branch: the insert
    // only goes through while no branch has the number yet.
    for (int tentativa = 1;; ++tentativa) {
        ObjSolicitacaoProduto.Num_Solicitacao = FRetornaMaxNumSolicitacao();
        try {
            MQuery.SQL(u"insert into SOL_PROD_IND_C (NUM_SOLICITACAO, DATA, CODEMPRESA, "
                       "CODVENDEDOR, OBSERVACAO, COD_CLIENTE, NOME_CLIENTE, TEL_CLIENTE, "
                       "CEL_CLIENTE, EMAIL_CLIENTE, STATUS, EMAIL_ENVIADO) "
                       "select cast(:NUM_SOLICITACAO as integer), cast(:DATA as date), "
                       "cast(:CODEMPRESA as varchar(2)), cast(:CODVENDEDOR as varchar(4)), "
                       "cast(:OBSERVACAO as varchar(60)), cast(:COD_CLIENTE as varchar(8)), "
                       "cast(:NOME_CLIENTE as varchar(60)), cast(:TEL_CLIENTE as varchar(15)), "
                       "cast(:CEL_CLIENTE as varchar(20)), cast(:EMAIL_CLIENTE as varchar(60)), "
                       "cast(:STATUS as varchar(1)), cast(:EMAIL_ENVIADO as integer) "
                       "from RDB$DATABASE where not exists (select 1 from SOL_PROD_IND_C S "
                       "where S.NUM_SOLICITACAO = :NUM_SOLICITACAO)"_s);
            ligaCabecalhoSolProdNaoDisp(MQuery, ObjSolicitacaoProduto);
            MQuery.ExecSql();
            if (MQuery.RowsAffected() == 1)
                return ObjSolicitacaoProduto.Num_Solicitacao;
            if (tentativa >= g_tentativasSolProdNaoDisp)
                throw EBase(
                    u"Não foi possível numerar a solicitação de produto não disponível: "
                    "o número %1 já está em uso."_s.arg(ObjSolicitacaoProduto.Num_Solicitacao));
        } catch (const EBancoDados &e) {
            if (!(e.ViolacaoDeChave() || e.ConflitoDeAtualizacao())
                || tentativa >= g_tentativasSolProdNaoDisp)
                throw;
        }
    }
}

void TClassSolProdNaoDispDAO::PAlteraCabecalho(
    const solProdNaoDisp::TClassSolicitacaoProduto &ObjSolicitacaoProduto)
{
    MQuery.SQL(
        u"update SOL_PROD_IND_C set DATA = :DATA, CODEMPRESA = :CODEMPRESA, "
        "CODVENDEDOR = :CODVENDEDOR, OBSERVACAO = :OBSERVACAO, COD_CLIENTE = :COD_CLIENTE, "
        "NOME_CLIENTE = :NOME_CLIENTE, TEL_CLIENTE = :TEL_CLIENTE, CEL_CLIENTE = :CEL_CLIENTE, "
        "EMAIL_CLIENTE = :EMAIL_CLIENTE, STATUS = :STATUS, EMAIL_ENVIADO = :EMAIL_ENVIADO "
        "where NUM_SOLICITACAO = :NUM_SOLICITACAO"_s);
    ligaCabecalhoSolProdNaoDisp(MQuery, ObjSolicitacaoProduto);
    MQuery.ExecSql();
}

void TClassSolProdNaoDispDAO::PDeletaCabecalho(const TChaveSolicitacaoProduto &VpObjChave)
{
    MQuery.SQL(u"delete from SOL_PROD_IND_C where NUM_SOLICITACAO = :NUM and CODEMPRESA = :EMP"_s);
    MQuery.ParamByName(u"NUM"_s).AsInteger(VpObjChave.Num_Solicitacao);
    MQuery.ParamByName(u"EMP"_s).AsString(VpObjChave.CodEmpresa);
    MQuery.ExecSql();
}

void TClassSolProdNaoDispDAO::PInsereItens(const solProdNaoDisp::TClassItensSolicitacao &ObjItensSolicitacao)
{
    MQuery.SQL(u"insert into SOL_PROD_IND_I (NUM_SOLICITACAO, CODPROD, DESCRICAO, CODGRADE, "
               "QTDE_SOL, PRECO_ATUAL, ENVIAR_EMAIL) values (:NUM_SOLICITACAO, :CODPROD, "
               ":DESCRICAO, :CODGRADE, :QTDE_SOL, :PRECO_ATUAL, :ENVIAR_EMAIL)"_s);
    ligaItemSolProdNaoDisp(MQuery, ObjItensSolicitacao);
    MQuery.ExecSql();
}

void TClassSolProdNaoDispDAO::PAlteraItens(const solProdNaoDisp::TClassItensSolicitacao &ObjItensSolicitacao)
{
    MQuery.SQL(u"update SOL_PROD_IND_I set NUM_SOLICITACAO = :NUM_SOLICITACAO, CODPROD = :CODPROD, "
               "DESCRICAO = :DESCRICAO, CODGRADE = :CODGRADE, QTDE_SOL = :QTDE_SOL, "
               "PRECO_ATUAL = :PRECO_ATUAL, ENVIAR_EMAIL = :ENVIAR_EMAIL "
               "where NUM_SOLICITACAO = :NUM_SOLICITACAO and CODPROD = :CODPROD "
               "and CODGRADE = :CODGRADE"_s);
    ligaItemSolProdNaoDisp(MQuery, ObjItensSolicitacao);
    MQuery.ExecSql();
}

void TClassSolProdNaoDispDAO::PDeletaItens(int VpNumSolicitacao)
{
    MQuery.SQL(u"delete from SOL_PROD_IND_I where NUM_SOLICITACAO = :NUM"_s);
    MQuery.ParamByName(u"NUM"_s).AsInteger(VpNumSolicitacao);
    MQuery.ExecSql();
}

std::unique_ptr<solProdNaoDisp::TClassSolicitacaoProduto>
TClassSolProdNaoDispDAO::FPreencheObjCabecalho(const TChaveSolicitacaoProduto &VpObjChave)
{
    auto s = std::make_unique<solProdNaoDisp::TClassSolicitacaoProduto>();
    MQuery.SQL(
        u"select * from SOL_PROD_IND_C where NUM_SOLICITACAO = :NUM and CODEMPRESA = :EMP"_s);
    MQuery.ParamByName(u"NUM"_s).AsInteger(VpObjChave.Num_Solicitacao);
    MQuery.ParamByName(u"EMP"_s).AsString(VpObjChave.CodEmpresa);
    MQuery.Open();
    if (!MQuery.Eof()) {
        s->Num_Solicitacao = MQuery.FieldByName(u"NUM_SOLICITACAO"_s).AsInteger();
        s->Data = MQuery.FieldByName(u"DATA"_s).AsDate();
        s->CodEmpresa = MQuery.FieldByName(u"CODEMPRESA"_s).AsString();
        s->CodVendedor = MQuery.FieldByName(u"CODVENDEDOR"_s).AsString();
        s->Observacao = MQuery.FieldByName(u"OBSERVACAO"_s).AsString();
        s->Cod_Cliente = MQuery.FieldByName(u"COD_CLIENTE"_s).AsString();
        s->Nome_Cliente = MQuery.FieldByName(u"NOME_CLIENTE"_s).AsString();
        s->Tel_Cliente = MQuery.FieldByName(u"TEL_CLIENTE"_s).AsString();
        s->Cel_Cliente = MQuery.FieldByName(u"CEL_CLIENTE"_s).AsString();
        s->Email_Cliente = MQuery.FieldByName(u"EMAIL_CLIENTE"_s).AsString();
        s->Status = MQuery.FieldByName(u"STATUS"_s).AsString();
        s->Email_Enviado = MQuery.FieldByName(u"EMAIL_ENVIADO"_s).AsInteger();
    }
    MQuery.Close();
    return s;
}

std::unique_ptr<solProdNaoDisp::TColItens> TClassSolProdNaoDispDAO::FPreencheObjItens(int VpNumSolicitacao)
{
    auto itens = std::make_unique<solProdNaoDisp::TColItens>();
    MQuery.SQL(
        u"select * from SOL_PROD_IND_I where NUM_SOLICITACAO = :NUM order by CODPROD, CODGRADE"_s);
    MQuery.ParamByName(u"NUM"_s).AsInteger(VpNumSolicitacao);
    MQuery.Open();
    for (; !MQuery.Eof(); MQuery.Next()) {
        solProdNaoDisp::TClassItensSolicitacao i;
        i.Num_Solicitacao = MQuery.FieldByName(u"NUM_SOLICITACAO"_s).AsInteger();
        i.CodProd = MQuery.FieldByName(u"CODPROD"_s).AsString();
        i.Descricao = MQuery.FieldByName(u"DESCRICAO"_s).AsString();
        i.CodGrade = MQuery.FieldByName(u"CODGRADE"_s).AsString();
        i.Qtde_Sol = MQuery.FieldByName(u"QTDE_SOL"_s).AsFloat();
        i.Preco_Atual = MQuery.FieldByName(u"PRECO_ATUAL"_s).AsFloat();
        i.Enviar_Email = MQuery.FieldByName(u"ENVIAR_EMAIL"_s).AsInteger();
        itens->PAdiciona(i);
    }
    MQuery.Close();
    // The unit is read with the same query, so only once the items are all held.
    for (int n = 0; n < itens->Count(); ++n)
        itens->FItem(n).Unidade = FRetornaUnidadeProduto(itens->FItem(n).CodProd);
    return itens;
}

std::unique_ptr<solProdNaoDisp::TColVendedores> TClassSolProdNaoDispDAO::FPreencheObjVendedores(const QString &)
{
    auto vendedores = std::make_unique<solProdNaoDisp::TColVendedores>();
    MQuery.SQL(u"select CODVENDEDOR, NOME from VENDEND order by CODVENDEDOR"_s);
    MQuery.Open();
    for (; !MQuery.Eof(); MQuery.Next())
        vendedores->PAdiciona({MQuery.FieldByName(u"CODVENDEDOR"_s).AsString(),
                               MQuery.FieldByName(u"NOME"_s).AsString()});
    MQuery.Close();
    return vendedores;
}

std::unique_ptr<solProdNaoDisp::TColGrade> TClassSolProdNaoDispDAO::FPreencheObjGrade(const QString &VfCodProd)
{
    auto grades = std::make_unique<solProdNaoDisp::TColGrade>();
    MQuery.SQL(u"select PRODUTO.CODPROD, PRODUTO.GRADE as TIPOGRADE, PRODGRADE.CODGRADE, "
               "GRADE.DESCRICAO as DESCGRADE, S1.DESCSUBGRADE as DESC1, S2.DESCSUBGRADE as DESC2 "
               "from PRODUTO "
               "left join PRODGRADE on PRODGRADE.CODPROD = PRODUTO.CODPROD "
               "left join GRADE on GRADE.CODGRADE = PRODGRADE.CODGRADE "
               "left join SUBGRADE S1 on S1.TIPODIVISAO = 1 "
               "and S1.CODSUBGRADE = substring(PRODGRADE.CODGRADE from 1 for 2) "
               "left join SUBGRADE S2 on S2.TIPODIVISAO = 2 "
               "and S2.CODSUBGRADE = substring(PRODGRADE.CODGRADE from 3 for 2) "
               "where PRODUTO.CODPROD = :CODPROD order by PRODGRADE.CODGRADE"_s);
    MQuery.ParamByName(u"CODPROD"_s).AsString(VfCodProd);
    MQuery.Open();
    for (; !MQuery.Eof(); MQuery.Next()) {
        solProdNaoDisp::TClassGrade g;
        g.CodGrade = MQuery.FieldByName(u"CODGRADE"_s).AsString();
        g.CodProd = MQuery.FieldByName(u"CODPROD"_s).AsString();
        const int tipo = MQuery.FieldByName(u"TIPOGRADE"_s).AsInteger();
        if (tipo == 1 || tipo == 2) {
            g.Grade = MQuery.FieldByName(u"DESCGRADE"_s).AsString();
        } else if (tipo == 3) {
            const QString d1 = MQuery.FieldByName(u"DESC1"_s).AsString().trimmed();
            const QString d2 = MQuery.FieldByName(u"DESC2"_s).AsString().trimmed();
            g.Grade = (!d1.isEmpty() && !d2.isEmpty()) ? d1 + u' ' + d2 : d1 + d2;
        }
        grades->PAdiciona(g);
    }
    MQuery.Close();
    return grades;
}

void TClassSolProdNaoDispDAO::FRetornaDadosCliente(TDadosCliente &VpDadosCliente,
                                                   const QString &vpCodCliente)
{
    VpDadosCliente = {};
    MQuery.SQL(
        u"select NOME, FONE, CELULAR, EMAIL, PREFIXCELULAR from CLIENTE where CODCLIENTE = :COD"_s);
    MQuery.ParamByName(u"COD"_s).AsString(vpCodCliente);
    MQuery.Open();
    if (!MQuery.Eof()) {
        VpDadosCliente.Nome = MQuery.FieldByName(u"NOME"_s).AsString();
        VpDadosCliente.Telefone = MQuery.FieldByName(u"FONE"_s).AsString();
        VpDadosCliente.Celular = MQuery.FieldByName(u"CELULAR"_s).AsString();
        VpDadosCliente.Email = MQuery.FieldByName(u"EMAIL"_s).AsString();
        VpDadosCliente.DDDCelular = MQuery.FieldByName(u"PREFIXCELULAR"_s).AsString();
    }
    MQuery.Close();
}

void TClassSolProdNaoDispDAO::FRetornaDadosProduto(TDadosProduto &VpDadosProduto,
                                                   const QString &vpCodProd)
{
    VpDadosProduto = {};
    MQuery.SQL(
        u"select CODPROD, DESCRICAO, GRADE, PRECO, UNIDADESAIDA from PRODUTO where CODPROD = :COD"_s);
    MQuery.ParamByName(u"COD"_s).AsString(vpCodProd);
    MQuery.Open();
    if (!MQuery.Eof()) {
        VpDadosProduto.CodProd = MQuery.FieldByName(u"CODPROD"_s).AsString();
        VpDadosProduto.Descricao = MQuery.FieldByName(u"DESCRICAO"_s).AsString();
        VpDadosProduto.CodGrade = MQuery.FieldByName(u"GRADE"_s).AsInteger();
        VpDadosProduto.Preco = MQuery.FieldByName(u"PRECO"_s).AsFloat();
        VpDadosProduto.Unidade = MQuery.FieldByName(u"UNIDADESAIDA"_s).AsString();
    }
    MQuery.Close();
}

QString TClassSolProdNaoDispDAO::FRetornaUnidadeProduto(const QString &VfCodProd)
{
    MQuery.SQL(u"select UNIDADESAIDA from PRODUTO where CODPROD = :COD"_s);
    MQuery.ParamByName(u"COD"_s).AsString(VfCodProd);
    MQuery.Open();
    const QString unidade =
        MQuery.Eof() ? QString() : MQuery.FieldByName(u"UNIDADESAIDA"_s).AsString();
    MQuery.Close();
    return unidade;
}

void TClassSolProdNaoDispDAO::MarcaEmailEnviado(int pSolicitacao, const QString &pCodEmpresa)
{
    MQuery.SQL(u"update SOL_PROD_IND_C set EMAIL_ENVIADO = 1 "
               "where NUM_SOLICITACAO = :NUM and CODEMPRESA = :EMP"_s);
    MQuery.ParamByName(u"NUM"_s).AsInteger(pSolicitacao);
    MQuery.ParamByName(u"EMP"_s).AsString(pCodEmpresa);
    MQuery.ExecSql();
}

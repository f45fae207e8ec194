#include "catalog/products/ClassProdutoDAO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "platform/ui/TImage.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ClassProdutoDAO {

namespace {

const QString gradePadrao = u"GRADE PADRÃO"_s;

const QString colunasBase =
    u"Select Produto.CodProd, Produto.Descricao, Produto.%1, Produto.UnidadeEnt, "
    "Produto.UnidadeSaida, Produto.Ativo, Produto.ProdBloqueado, Produto.TipoProd From Produto "_s;

/// The branch part of product codes: mode 1 the logged branch code, mode 3 its second
/// character; bound, so the branch code never becomes SQL text.
QString condicaoPrefixo(int pModo, const QString &pColuna = u"Produto.CodProd"_s)
{
    if (pModo != 1 && pModo != 3)
        return QString();
    return u" And ("_s + pColuna + u" Like :PPREFIXOFILIAL)"_s;
}

void ligaPrefixo(TQueryBdeDbExpress &pQry, int pModo)
{
    if (pModo != 1 && pModo != 3)
        return;
    const QString filial = TSessao::get().Filial().Codempresa;
    pQry.ParamByName(u"PPREFIXOFILIAL"_s).AsString((pModo == 1 ? filial : filial.mid(1, 1)) + u'%');
}

int modoDoParametro(const QString &pCodEmpresaProd, int pAtual)
{
    if (pCodEmpresaProd == u"S"_s)
        return 1;
    if (pCodEmpresaProd == u"M"_s)
        return 2;
    if (pCodEmpresaProd == u"E"_s)
        return 3;
    return pAtual;
}

void preencheBase(const TQueryBdeDbExpress &pQry, const QString &pColunaReferencia,
                  TChavePesquisaParaPesq pChave, TClassProdutoBaseComGrade &pProduto)
{
    pProduto.setCodProd(pQry.FieldByName(u"CODPROD"_s).AsString());
    pProduto.DescricaoProduto = pQry.FieldByName(u"DESCRICAO"_s).AsString();
    pProduto.Referencia = pQry.FieldByName(pColunaReferencia).AsString();
    pProduto.UnidadeEntrada = pQry.FieldByName(u"UNIDADEENT"_s).AsString();
    pProduto.UnidadeSaida = pQry.FieldByName(u"UNIDADESAIDA"_s).AsString();
    pProduto.Ativo = pQry.FieldByName(u"ATIVO"_s).AsString() == u"S"_s;
    pProduto.ProdBloqueado = pQry.FieldByName(u"PRODBLOQUEADO"_s).AsString() == u"S"_s;
    pProduto.TipoProd = pQry.FieldByName(u"TIPOPROD"_s).AsString();
    pProduto.ChaveEncontrada = pChave;
}

/// Whether ECOM_PRODUTO_FILHO exists, asked of the catalogue once per database and attachment:
/// a reader is made for each lookup, and the table comes only with a database upgrade.
bool existeEcomProdutoFilho(TFbConexao &pConexao)
{
    static QMutex trava;
    static QHash<QString, bool> sabidos;
    const QString chave = u"%1|%2|%3"_s.arg(pConexao.Parametros().Banco)
                              .arg(quintptr(&pConexao))
                              .arg(pConexao.Geracao());
    {
        const QMutexLocker bloqueio(&trava);
        const auto sabido = sabidos.constFind(chave);
        if (sabido != sabidos.cend())
            return *sabido;
    }
    const bool existe = funcoes::VerificaTabelaExiste(pConexao, u"ECOM_PRODUTO_FILHO"_s);
    const QMutexLocker bloqueio(&trava);
    sabidos.insert(chave, existe);
    return existe;
}

/// The first row's first column as text; empty when there is none.
QString valorTexto(TFbConexao &pConexao, const QString &pSql, const QString &pCodProd,
                   const QString &pCodGrade = QString())
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd);
    if (pSql.contains(u":PCODGRADE"_s))
        qry.ParamByName(u"PCODGRADE"_s).AsString(pCodGrade);
    qry.Open();
    if (qry.Eof() || qry.Fields(0).IsNull())
        return QString();
    return qry.Fields(0).AsString();
}

} // namespace

// --- records ---

void TClassGrade::setCodGrade(const QString &pCodGrade)
{
    FCodGrade = pCodGrade.trimmed().isEmpty() ? QString() : funcoes::StrZero(pCodGrade, 4);
}

void TClassProdutoBase::setCodProd(const QString &pCodProd)
{
    FCodProd = pCodProd.trimmed().isEmpty() ? QString() : funcoes::StrZero(pCodProd, 6);
}

TClassDAO::TClassDAO(TFbConexao &Conexao)
    : MConexao(Conexao)
    , MExiste_ECom_Produto_Filho(existeEcomProdutoFilho(Conexao))
{}

TClassParaPesq::TClassParaPesq(TFbConexao &Conexao)
    : TClassDAO(Conexao)
{
    TQueryBdeDbExpress qry(Conexao);
    qry.SQL(u" Select Chave1, Chave2, Chave3 from Parapesq "_s);
    qry.Open();
    if (qry.Eof())
        return;
    Chave1 = ConverteChave(qry.FieldByName(u"CHAVE1"_s).AsString());
    Chave2 = ConverteChave(qry.FieldByName(u"CHAVE2"_s).AsString());
    Chave3 = ConverteChave(qry.FieldByName(u"CHAVE3"_s).AsString());
}

TChavePesquisaParaPesq TClassParaPesq::ConverteChave(const QString &pTexto)
{
    const QString texto = pTexto.trimmed();
    if (texto == u"Referência Fabricante"_s)
        return tpReferenciaFabricante;
    if (texto == u"Referência"_s)
        return tpReferencia;
    if (texto == u"Código Produto"_s)
        return tpCodProduto;
    if (texto.left(3) == u"Ref"_s)
        return tpReferencia;
    return tpNenhum;
}

// --- the product from what was typed ---

TClassProdutoBaseComGrade
TClassProdutoDAO::FPreencheObjProdutoBase(const QString &VfCodProdReferencia, bool pSomenteCodBarra,
                                          int pCodEmpresaProd, bool pClonandoProduto)
{
    TClassProdutoBaseComGrade produto;
    if (VfCodProdReferencia.isEmpty())
        return produto;
    int modo = pCodEmpresaProd;
    if (!pClonandoProduto)
        modo = modoDoParametro(TParametrosBO(MConexao).ParaCad().Codempresaprod.trimmed(), modo);
    if (buscaPorChaves(VfCodProdReferencia, pSomenteCodBarra, modo, produto))
        return produto;
    const QString texto = VfCodProdReferencia.left(20);
    if (!buscaPorCodBarraGrade(texto, modo, produto))
        buscaPorCodBarraUnidade(texto, modo, produto);
    return produto;
}

bool TClassProdutoDAO::buscaPorChaves(const QString &pTexto, bool pSomenteCodBarra, int pModo,
                                      TClassProdutoBaseComGrade &pProduto)
{
    QString texto = pTexto.trimmed();
    if (texto.isEmpty())
        return false;
    const QString referenciaAtual = FBuscaReferenciaAntiga(texto).trimmed();
    const TClassParaPesq paraPesq(MConexao);
    TChavePesquisaParaPesq chave1 = paraPesq.Chave1, chave2 = paraPesq.Chave2,
                           chave3 = paraPesq.Chave3;
    if ((chave1 == tpReferencia || chave2 == tpReferencia) && !referenciaAtual.isEmpty())
        texto = referenciaAtual;
    texto = texto.toUpper();
    if (pSomenteCodBarra) {
        chave1 = tpCodProduto;
        chave2 = tpReferencia;
        chave3 = tpReferenciaFabricante;
    }
    pProduto.validaReferencia = false;
    const auto achou = [&](TChavePesquisaParaPesq pChave) {
        if (!buscaPorChave(pChave, texto, pModo, pProduto))
            return false;
        pProduto.validaReferencia = true;
        return true;
    };
    if (!pSomenteCodBarra && achou(chave1))
        return true;
    if (chave1 == tpReferenciaFabricante && chave2 == tpReferencia && !referenciaAtual.isEmpty())
        texto = referenciaAtual;
    if (achou(chave2))
        return true;
    if ((chave3 == tpReferencia || chave3 == tpReferenciaFabricante) && !referenciaAtual.isEmpty())
        texto = referenciaAtual;
    if (achou(chave3))
        return true;
    // Short letter codes: P12 is P00012.
    if (texto.length() <= 5 && (texto.startsWith(u'P') || texto.startsWith(u'S'))) {
        const QString codigo = texto.left(1) + funcoes::StrZero(texto.mid(1), 5);
        if (buscaPorCodigo(codigo, -1, pProduto))
            return true;
    }
    if (pSomenteCodBarra)
        return false;
    return buscaPorCodigo(texto, pModo, pProduto);
}

bool TClassProdutoDAO::buscaPorChave(TChavePesquisaParaPesq pChave, const QString &pTexto,
                                     int pModo, TClassProdutoBaseComGrade &pProduto)
{
    switch (pChave) {
    case tpCodProduto:
        return buscaPorCodigo(pTexto, pModo, pProduto);
    case tpReferencia:
        return buscaPorReferencia(pTexto, pModo, false, pProduto);
    case tpReferenciaFabricante:
        return buscaPorReferencia(pTexto, pModo, true, pProduto);
    default:
        return buscaPorCodigo(pTexto, -1, pProduto);
    }
}

bool TClassProdutoDAO::buscaPorCodigo(const QString &pTexto, int pModo,
                                      TClassProdutoBaseComGrade &pProduto)
{
    const QString texto = pTexto.trimmed().toUpper();
    if (texto.isEmpty() || texto.length() > 6)
        return false;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(colunasBase.arg(u"Referencia"_s) + u"Where Upper(Produto.CodProd) = :CodProd"_s
            + condicaoPrefixo(pModo));
    qry.ParamByName(u"CodProd"_s).AsString(funcoes::StrZero(texto, 6));
    ligaPrefixo(qry, pModo);
    qry.Open();
    if (qry.Eof())
        return false;
    preencheBase(qry, u"REFERENCIA"_s, tpCodProduto, pProduto);
    return true;
}

bool TClassProdutoDAO::buscaPorReferencia(const QString &pTexto, int pModo, bool pFabricante,
                                          TClassProdutoBaseComGrade &pProduto)
{
    const QString texto = pTexto.trimmed().toUpper();
    if (texto.isEmpty() || (pFabricante && texto.length() > 20))
        return false;
    const QString coluna = pFabricante ? u"RefFabricante"_s : u"Referencia"_s;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(colunasBase.arg(coluna)
            + u"Where Upper(Produto.%1) = Cast(:PTEXTO As VarChar(100))"_s.arg(coluna)
            + condicaoPrefixo(pModo) + u" Order By Produto.Ativo Desc"_s);
    qry.ParamByName(u"PTEXTO"_s).AsString(texto);
    ligaPrefixo(qry, pModo);
    qry.Open();
    if (qry.Eof())
        return false;
    preencheBase(qry, coluna.toUpper(), pFabricante ? tpReferenciaFabricante : tpReferencia,
                 pProduto);
    return true;
}

bool TClassProdutoDAO::buscaPorCodBarraGrade(const QString &pTexto, int pModo,
                                             TClassProdutoBaseComGrade &pProduto)
{
    const QString texto = pTexto.toUpper();
    const QString chave = u"(Upper(ProdGrade.CodBarra) = Cast(:PTEXTO As VarChar(100)) Or "
                          "Cast(Upper(Produto.CodProd) || ProdGrade.CodGrade As VarChar(100)) = "
                          "Cast(:PTEXTO As VarChar(100)))"_s;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"Select ProdGrade.CodProd, ProdGrade.CodGrade, Produto.Descricao As "
            "DescricaoProduto, Cast(Grade.Descricao As VarChar(40)) As Descricao, "
            "ProdGrade.CodBarra, ProdGrade.Ativa, Produto.TipoProd "
            "From ProdGrade Inner Join Produto On Produto.CodProd = ProdGrade.CodProd "
            "Inner Join Grade On Grade.CodGrade = ProdGrade.CodGrade "
            "Where Produto.Grade In (1, 2) And "_s
            + chave + condicaoPrefixo(pModo)
            + u" Union "
              "Select ProdGrade.CodProd, ProdGrade.CodGrade, Produto.Descricao, "
              "Cast(Trim(S1.DescSubGrade) || '-' || Trim(S2.DescSubGrade) As VarChar(40)), "
              "ProdGrade.CodBarra, ProdGrade.Ativa, Produto.TipoProd "
              "From ProdGrade Inner Join Produto On Produto.CodProd = ProdGrade.CodProd "
              "Inner Join SubGrade S1 On S1.TipoDivisao = 1 And S1.CodSubGrade = "
              "Substring(ProdGrade.CodGrade From 1 For 2) "
              "Inner Join SubGrade S2 On S2.TipoDivisao = 2 And S2.CodSubGrade = "
              "Substring(ProdGrade.CodGrade From 3 For 2) "
              "Where Produto.Grade = 3 And "_s
            + chave + condicaoPrefixo(pModo));
    qry.ParamByName(u"PTEXTO"_s).AsString(texto);
    ligaPrefixo(qry, pModo);
    qry.Open();
    if (qry.Eof())
        return false;
    pProduto.validaReferencia = true;
    pProduto.setCodProd(qry.FieldByName(u"CODPROD"_s).AsString());
    pProduto.DescricaoProduto = qry.FieldByName(u"DESCRICAOPRODUTO"_s).AsString();
    pProduto.Referencia = qry.FieldByName(u"CODBARRA"_s).AsString();
    pProduto.Ativo = qry.FieldByName(u"ATIVA"_s).AsString() == u"S"_s;
    pProduto.TipoProd = qry.FieldByName(u"TIPOPROD"_s).AsString();
    TClassGrade grade;
    grade.setCodGrade(qry.FieldByName(u"CODGRADE"_s).AsString());
    grade.Grade = qry.FieldByName(u"DESCRICAO"_s).AsString();
    pProduto.ColGrade.PAdiciona(grade);
    return true;
}

bool TClassProdutoDAO::buscaPorCodBarraUnidade(const QString &pTexto, int pModo,
                                               TClassProdutoBaseComGrade &pProduto)
{
    const bool porFilial = TParametrosBO(MConexao).ParaFat().Precoporfilial == u"S"_s;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"Select Produto.CodProd, Produto.Descricao, ProdUnid.CodBarra As Referencia, "
            "Produto.UnidadeEnt, Produto.UnidadeSaida, Produto.Ativo, Produto.ProdBloqueado, "
            "Produto.TipoProd From Produto "
            "Left Join ProdUnid On ProdUnid.CodProd = Produto.CodProd "
            "Where Upper(ProdUnid.CodBarra) = Cast(:PTEXTO As VarChar(100)) "_s
            + (porFilial ? u" And Produnid.Codempresa = :PCODEMPRESA "_s
                         : u" And Produnid.Codempresa = '' "_s)
            + condicaoPrefixo(pModo) + u" Order By Produto.Ativo Desc"_s);
    qry.ParamByName(u"PTEXTO"_s).AsString(pTexto.toUpper());
    if (porFilial)
        qry.ParamByName(u"PCODEMPRESA"_s).AsString(TSessao::get().Filial().Codempresa);
    ligaPrefixo(qry, pModo);
    qry.Open();
    if (qry.Eof())
        return false;
    preencheBase(qry, u"REFERENCIA"_s, tpReferenciaUnidade, pProduto);
    return true;
}

TClassProdutoBaseComGrade
TClassProdutoDAO::FPreencheObjProdutoBasePeloCodProd(const QString &vfCodProd)
{
    TClassProdutoBaseComGrade produto;
    const QString texto = vfCodProd.toUpper();
    if (texto.trimmed().isEmpty())
        return produto;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(colunasBase.arg(u"Referencia"_s) + u"Where Upper(Produto.CodProd) = :CodProd"_s);
    qry.ParamByName(u"CodProd"_s).AsString(funcoes::StrZero(texto, 6));
    qry.Open();
    if (qry.Eof())
        return produto;
    produto.setCodProd(qry.FieldByName(u"CODPROD"_s).AsString());
    produto.DescricaoProduto = qry.FieldByName(u"DESCRICAO"_s).AsString();
    produto.Ativo = qry.FieldByName(u"ATIVO"_s).AsString() == u"S"_s;
    produto.ProdBloqueado = qry.FieldByName(u"PRODBLOQUEADO"_s).AsString() == u"S"_s;
    produto.TipoProd = qry.FieldByName(u"TIPOPROD"_s).AsString();
    return produto;
}

// --- grades and subgrades ---

TColGrade TClassProdutoDAO::FPreencheObjGrade(const QString &VfCodProd, bool BuscaGradeEcomerce)
{
    QString sql;
    if (!BuscaGradeEcomerce) {
        sql = u"Select Produto.CodProd, ProdGrade.CodBarra, Coalesce(ProdGrade.CodGrade, '0000') "
              "As CodGrade, Coalesce(Grade.Descricao, 'GRADE PADRÃO') As Grade, "
              "Coalesce(Produto.Grade, 0) As TipoGrade From Produto "
              "Left Join ProdGrade On ProdGrade.CodProd = Produto.CodProd "
              "Left Join Grade On Grade.CodGrade = ProdGrade.CodGrade "_s;
        if (MExiste_ECom_Produto_Filho)
            sql += u"Left Join Ecom_Produto_Filho On Ecom_Produto_Filho.CodProd_Erp = "
                   "Produto.CodProd And (Trim(Substring(Ecom_Produto_Filho.Cod_Sku From 7 For "
                   "4)) = ProdGrade.CodGrade Or Trim(Substring(Ecom_Produto_Filho.CodProd_Ecom "
                   "From 7 For 4)) = ProdGrade.CodGrade) "_s;
        sql += u"Where Produto.CodProd = :PCODPROD"_s;
        if (MExiste_ECom_Produto_Filho)
            sql += u" Order By Ecom_Produto_Filho.Ordem"_s;
    } else {
        sql = u"Select Produto.CodProd, ProdGrade.CodBarra, Coalesce(ProdGrade.CodGrade, '0000') "
              "As CodGrade, Coalesce(Nullif(Trim(Case When Ecom_Produto_Pai."
              "Equivalencia_GradeComum = 0 Then Ecom_Produto_Filho.Descricao_Cor Else "
              "Ecom_Produto_Filho.Descricao_Sku End), ''), Grade.Descricao, 'GRADE PADRÃO') As "
              "Grade, Coalesce(Produto.Grade, 0) As TipoGrade From Produto "
              "Left Join ProdGrade On ProdGrade.CodProd = Produto.CodProd "
              "Left Join Grade On Grade.CodGrade = ProdGrade.CodGrade "
              "Left Join Ecom_Produto_Filho On Ecom_Produto_Filho.CodProd_Erp = ProdGrade.CodProd "
              "And (Trim(Substring(Ecom_Produto_Filho.Cod_Sku From 7 For 4)) = ProdGrade.CodGrade "
              "Or Trim(Substring(Ecom_Produto_Filho.CodProd_Ecom From 7 For 4)) = "
              "ProdGrade.CodGrade) "
              "Left Join Ecom_Produto_Pai On Ecom_Produto_Pai.CodProd_Erp = Produto.CodProd "
              "Where Produto.CodProd = :PCODPROD Order By Ecom_Produto_Filho.Ordem"_s;
    }
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(sql);
    qry.ParamByName(u"PCODPROD"_s).AsString(VfCodProd.trimmed());
    qry.Open();
    TColGrade grades;
    for (; !qry.Eof(); qry.Next()) {
        const int tipo = qry.FieldByName(u"TIPOGRADE"_s).AsInteger();
        const QString codGrade = qry.FieldByName(u"CODGRADE"_s).AsString().trimmed();
        if (tipo == 3) {
            grades.PAdiciona(FPreencheObjGrade(VfCodProd, codGrade, 3, BuscaGradeEcomerce));
            continue;
        }
        TClassGrade grade;
        grade.setCodGrade(codGrade);
        grade.Grade = qry.FieldByName(u"GRADE"_s).AsString();
        grade.Codbarra = qry.FieldByName(u"CODBARRA"_s).AsString();
        grade.TipoGrade = tipo;
        grades.PAdiciona(grade);
    }
    return grades;
}

TClassGrade TClassProdutoDAO::FPreencheObjGrade(const QString &VfCodProd, const QString &VfCodGrade,
                                                int TipoGrade, bool BuscaGradeEcomerce)
{
    TClassGrade grade;
    grade.setCodGrade(VfCodGrade);
    if (TipoGrade == 1 || TipoGrade == 2) {
        TQueryBdeDbExpress qry(MConexao);
        qry.SQL(u"Select Coalesce(Grade.Descricao, 'GRADE PADRÃO') As Grade, ProdGrade.CodBarra, "
                "Coalesce(Produto.Grade, 0) As TipoGrade From Produto "
                "Left Join ProdGrade On ProdGrade.CodProd = Produto.CodProd And "
                "ProdGrade.CodGrade = :PCODGRADE "
                "Left Join Grade On Grade.CodGrade = ProdGrade.CodGrade "
                "Where Produto.CodProd = :PCODPROD"_s);
        qry.ParamByName(u"PCODPROD"_s).AsString(VfCodProd.trimmed());
        qry.ParamByName(u"PCODGRADE"_s).AsString(VfCodGrade.trimmed());
        qry.Open();
        grade.Grade = gradePadrao;
        grade.TipoGrade = TipoGrade;
        if (!qry.Eof()) {
            grade.Grade = qry.FieldByName(u"GRADE"_s).AsString();
            grade.Codbarra = qry.FieldByName(u"CODBARRA"_s).AsString();
            grade.TipoGrade = qry.FieldByName(u"TIPOGRADE"_s).AsInteger();
        }
        return grade;
    }
    if (TipoGrade == 3) {
        grade.Grade = descricaoGradeComposta(VfCodProd, VfCodGrade.trimmed(), BuscaGradeEcomerce);
        grade.Codbarra = FBuscaCodBarraProduto(VfCodProd, VfCodGrade);
        grade.TipoGrade = 3;
        return grade;
    }
    grade.Grade = gradePadrao;
    grade.TipoGrade = 0;
    return grade;
}

QString TClassProdutoDAO::descricaoGradeComposta(const QString &pCodProd, const QString &pCodGrade,
                                                 bool pBuscaGradeEcomerce)
{
    QString descricao = u"SubGrade.DescSubGrade"_s;
    QString junta;
    if (pBuscaGradeEcomerce && MExiste_ECom_Produto_Filho) {
        descricao = u"Coalesce(Nullif(Trim(Case When Ecom_Produto_Pai.Tipo_Div_GradeComposta_Cor "
                    "= SubGrade.TipoDivisao Then Ecom_Produto_Filho.Descricao_Cor Else "
                    "Ecom_Produto_Filho.Descricao_Sku End), ''), SubGrade.DescSubGrade)"_s;
        junta = u" Left Join Ecom_Produto_Filho On Ecom_Produto_Filho.CodProd_Erp = :PCODPROD "
                "And Trim(Substring(Ecom_Produto_Filho.Cod_Sku From 7 For 4)) = :PCODGRADE "
                "Left Join Ecom_Produto_Pai On Ecom_Produto_Pai.CodProd_Erp = :PCODPROD"_s;
    }
    const QString umaDivisao = u"Select SubGrade.TipoDivisao, "_s + descricao
                               + u" As Descricao From SubGrade"_s + junta
                               + u" Where SubGrade.TipoDivisao = %1 And SubGrade.CodSubGrade = "
                                 ":PSUB%1"_s;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(umaDivisao.arg(1) + u" Union "_s + umaDivisao.arg(2) + u" Order By 1"_s);
    qry.ParamByName(u"PSUB1"_s).AsString(pCodGrade.mid(0, 2));
    qry.ParamByName(u"PSUB2"_s).AsString(pCodGrade.mid(2, 2));
    if (!junta.isEmpty()) {
        qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd.trimmed());
        qry.ParamByName(u"PCODGRADE"_s).AsString(pCodGrade);
    }
    qry.Open();
    // Only the divisions found: a missing subgrade leaves its part out instead of repeating
    // the other one.
    QStringList partes;
    for (; !qry.Eof(); qry.Next())
        partes << qry.FieldByName(u"DESCRICAO"_s).AsString().trimmed();
    return partes.join(u' ').trimmed();
}

std::optional<TSubGrade> TClassProdutoDAO::FPreencheObjItemSubGrade(const QString &VfCodSubGrade)
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u" Select CodSubGrade,DescSubGrade,TipoDivisao from SubGrade Where CodSubGrade = "
            ":PCODSUBGRADE "_s);
    qry.ParamByName(u"PCODSUBGRADE"_s).AsString(VfCodSubGrade);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TSubGrade sub;
    sub.CodSubGrade = qry.FieldByName(u"CODSUBGRADE"_s).AsString();
    sub.DescSubGrade = qry.FieldByName(u"DESCSUBGRADE"_s).AsString();
    sub.TipoDivisao = qry.FieldByName(u"TIPODIVISAO"_s).AsInteger();
    return sub;
}
TColSubGrade TClassProdutoDAO::FPreencheObjSubGrade()
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u" Select CodSubGrade,DescSubGrade,TipoDivisao from SubGrade "_s);
    qry.Open();
    TColSubGrade subs;
    for (; !qry.Eof(); qry.Next()) {
        TSubGrade sub;
        sub.CodSubGrade = qry.FieldByName(u"CODSUBGRADE"_s).AsString();
        sub.DescSubGrade = qry.FieldByName(u"DESCSUBGRADE"_s).AsString();
        sub.TipoDivisao = qry.FieldByName(u"TIPODIVISAO"_s).AsInteger();
        subs.PAdiciona(sub);
    }
    return subs;
}

TColSubGrade TClassProdutoDAO::FPreencheObjSubGrade(const QString &VfCodProd,
                                                    bool BuscaGradeEcomerce)
{
    const TColGrade grades = FPreencheObjGrade(VfCodProd, BuscaGradeEcomerce);
    const TColSubGrade todas = FPreencheObjSubGrade();
    TColSubGrade usadas;
    for (int i = 0; i < todas.Count(); ++i) {
        const QString codigo = todas.FSubGrade(i).CodSubGrade.trimmed();
        for (int g = 0; g < grades.Count(); ++g) {
            const QString codGrade = grades.FGrade(g).CodGrade();
            if (codGrade.mid(0, 2) == codigo || codGrade.mid(2, 2) == codigo) {
                usadas.PAdiciona(todas.FSubGrade(i));
                break;
            }
        }
    }
    return usadas;
}

// --- single product fields ---

int TClassProdutoDAO::FRetornaTipoGrade(const QString &VfCodProd)
{
    return valorTexto(MConexao,
                      u"Select Produto.Grade From Produto Where Produto.CodProd = "
                      ":PCODPROD"_s,
                      VfCodProd.trimmed())
        .toInt();
}

QString TClassProdutoDAO::FRetornaNCM(const QString &VfCodProd)
{
    return valorTexto(MConexao,
                      u"Select ClasFisc.CodigoNcm From Produto Inner Join ClasFisc On "
                      "ClasFisc.CodClasFis = Produto.CodClasFis Where Produto.CodProd = "
                      ":PCODPROD"_s,
                      VfCodProd.trimmed());
}

QString TClassProdutoDAO::FRetornaTipoProd(const QString &VfCodProd)
{
    return valorTexto(MConexao,
                      u"Select Produto.TipoProd From Produto Where Produto.CodProd = :PCODPROD"_s,
                      VfCodProd.trimmed());
}

bool TClassProdutoDAO::FVerificaProdutoFracionado(const QString &VfCodProd)
{
    return valorTexto(MConexao,
                      u"Select Produto.Fracionado From Produto Where Produto.CodProd = "
                      ":PCODPROD"_s,
                      VfCodProd.trimmed())
               .trimmed()
           == u"S"_s;
}

QString TClassProdutoDAO::FBuscaCodBarraProduto(const QString &VfCodProd, const QString &VfCodGrade)
{
    return valorTexto(MConexao,
                      u"Select ProdGrade.CodBarra From ProdGrade Where ProdGrade.CodProd = "
                      ":PCODPROD And ProdGrade.CodGrade = :PCODGRADE"_s,
                      VfCodProd.trimmed(), VfCodGrade.trimmed());
}

QString TClassProdutoDAO::FBuscaReferenciaAntiga(const QString &VfReferenciaAntiga)
{
    if (VfReferenciaAntiga.length() > 20)
        return QString();
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"Select RelacionaRefAnt.ReferenciaAtual From RelacionaRefAnt Inner Join Produto On "
            "Produto.Referencia = RelacionaRefAnt.ReferenciaAtual Where "
            "RelacionaRefAnt.ReferenciaAntiga = :PREFERENCIAANTIGA"_s);
    qry.ParamByName(u"PREFERENCIAANTIGA"_s).AsString(VfReferenciaAntiga);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
}

// --- class forms ---

TClassProdutoBaseComGrade
TClassProdutoDAO::FPreencheObjProdutoBase(TFbConexao &Conexao, const QString &VfCodProdReferencia,
                                          bool pSomenteCodBarra, bool pClonandoProduto)
{
    return TClassProdutoDAO(Conexao).FPreencheObjProdutoBase(VfCodProdReferencia, pSomenteCodBarra,
                                                             -1, pClonandoProduto);
}

TClassProdutoBaseComGrade
TClassProdutoDAO::FPreencheObjProdutoBasePeloCodProd(TFbConexao &Conexao, const QString &vfCodProd)
{
    return TClassProdutoDAO(Conexao).FPreencheObjProdutoBasePeloCodProd(vfCodProd);
}

TColGrade TClassProdutoDAO::FPreencheObjGrade(TFbConexao &Conexao, const QString &VfCodProd)
{
    return TClassProdutoDAO(Conexao).FPreencheObjGrade(VfCodProd, false);
}

TClassGrade TClassProdutoDAO::FPreencheObjGrade(TFbConexao &Conexao, const QString &VfCodProd,
                                                const QString &VfCodGrade, int TipoGrade)
{
    return TClassProdutoDAO(Conexao).FPreencheObjGrade(VfCodProd, VfCodGrade, TipoGrade, false);
}

bool TClassProdutoDAO::FVerificaProdutoFracionado(TFbConexao &Conexao, const QString &VfCodProd)
{
    return TClassProdutoDAO(Conexao).FVerificaProdutoFracionado(VfCodProd);
}

QString TClassProdutoDAO::FBuscaCodBarraProduto(TFbConexao &Conexao, const QString &VfCodProd,
                                                const QString &VfCodGrade)
{
    return TClassProdutoDAO(Conexao).FBuscaCodBarraProduto(VfCodProd, VfCodGrade);
}

QString TClassProdutoDAO::FBuscaReferenciaAntiga(TFbConexao &Conexao,
                                                 const QString &VfReferenciaAntiga)
{
    return TClassProdutoDAO(Conexao).FBuscaReferenciaAntiga(VfReferenciaAntiga);
}

int TClassProdutoDAO::FRetornaTipoGrade(TFbConexao &Conexao, const QString &VfCodProd)
{
    return TClassProdutoDAO(Conexao).FRetornaTipoGrade(VfCodProd);
}

QString TClassProdutoDAO::FRetornaNCM(TFbConexao &Conexao, const QString &VfCodProd)
{
    return TClassProdutoDAO(Conexao).FRetornaNCM(VfCodProd);
}

QString TClassProdutoDAO::FRetornaTipoProd(TFbConexao &Conexao, const QString &VfCodProd)
{
    return TClassProdutoDAO(Conexao).FRetornaTipoProd(VfCodProd);
}

QString TClassProdutoDAO::FRetornaDescricaoProduto(TFbConexao &VfConexao, const QString &VfCodProd)
{
    TQueryBdeDbExpress qry(VfConexao);
    qry.SQL(u" Select Produto.Descricao From Produto Where Produto.CodProd = :PCodProd "_s);
    qry.ParamByName(u"PCodProd"_s).AsString(VfCodProd.trimmed());
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString();
}

// --- pictures ---

void TClassCarregaImagem::PCarregaImagem(TFbConexao &VPConnection, const QString &VPProduto,
                                         TImage &VPImagem, const QString &VPDescricao)
{
    VPImagem.setPicture(QImage());
    TQueryBdeDbExpress parametro(VPConnection);
    parametro.SQL(u"Select First 1 PesquisaMostraFotoProd From ParaCad"_s);
    parametro.Open();
    if (parametro.Eof() || parametro.Fields(0).AsString().trimmed() != u"S"_s)
        return;
    TQueryBdeDbExpress qry(VPConnection);
    // The product's own picture sorts before the shared one kept under "ZZZZZZ".
    qry.SQL(u"Select Foto From ProdImg Where CodProd = 'ZZZZZZ' Or CodProd = :PCODPROD Order By "
            "CodProd"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(VPProduto.trimmed());
    qry.Open();
    if (qry.Eof())
        return;
    const QByteArray dados = qry.FieldByName(u"FOTO"_s).AsBytes();
    QImage imagem;
    if (!imagem.loadFromData(dados, "BMP") && !imagem.loadFromData(dados, "JPEG")) {
        TMessageUtil::Informacao(u"Não foi possível carregar a imagem do produto: \r\n"_s
                                 + VPProduto + u" - "_s + VPDescricao + u"."_s);
        return;
    }
    VPImagem.setPicture(imagem);
}

std::optional<QByteArray> TClassCarregaImagem::RetornaImagemProduto(TFbConexao &pConexao,
                                                                    const QString &pCodProd)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"Select Foto From ProdImg Where CodProd = :PCODPROD"_s);
        qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd.trimmed());
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        QImage imagem;
        if (!imagem.loadFromData(qry.FieldByName(u"FOTO"_s).AsBytes(), "JPEG") || imagem.isNull())
            return std::nullopt;
        QByteArray jpeg;
        QBuffer saida(&jpeg);
        saida.open(QIODevice::WriteOnly);
        if (!imagem.save(&saida, "JPEG"))
            return std::nullopt;
        return jpeg;
    } catch (const EBase &) {
        return std::nullopt; // callers treat an unreadable picture as none
    }
}

} // namespace ClassProdutoDAO

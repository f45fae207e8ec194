#include "core/funcoes/funcoes.Estoque.h"

#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/funcoes/funcoes.Abertura.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.EstadoSalvo.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/log/Util.LogArquivo.h"
#include "core/ui/CampoData.h"
#include "core/ui/uMessageUtil.h"
#include "platform/CodePage1252.h"
#include "platform/EBase.h"
#include "platform/db/EBancoDados.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace funcoes {

std::function<void(int)> EsperaDeadlock = [](int pMilissegundos) {
    // A plain wait: an event loop here could run a timer or a repaint that reaches the shared
    // connection inside this posting's transaction.
    std::this_thread::sleep_for(std::chrono::milliseconds(pMilissegundos));
};

namespace {

const QString g_tracos = QString(44, u'-');

void debug(const QString &pTexto)
{
    Util::LogArquivo::Log().Debug(nullptr, pTexto);
}

QString verbo(const QString &pOperacao)
{
    if (pOperacao == u"A"_s)
        return u"alterar"_s;
    if (pOperacao == u"E"_s)
        return u"excluir"_s;
    return u"incluir"_s;
}

QString primeiraLinhaFalha(const QString &pOperacao)
{
    if (pOperacao == u"A"_s)
        return u"Ocorreu o seguinte erro durante a alteração no arquivo MvGeral:"_s;
    if (pOperacao == u"E"_s)
        return u"Ocorreu o seguinte erro durante a exclusão  no arquivo MvGeral:"_s;
    return u"Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:"_s;
}

QString textoDeadlock(int pTentativas)
{
    return u"Falha na gravação de estoque.\rDeadlock após %1 tentativas."_s.arg(pTentativas);
}

// Runs the procedure, trying a deadlock again up to the limit; every other failure, and the
// last deadlock, propagates. No question is asked: the caller's transaction is open.
void executaComTentativas(TStoredProcBdeDbExpress &pProc)
{
    int tentativas = 0;
    for (;;) {
        try {
            pProc.ExecProc();
            return;
        } catch (const EBase &e) {
            const auto *banco = dynamic_cast<const EBancoDados *>(&e);
            if (!e.Message().contains(u"deadlock"_s) && !(banco && banco->ConflitoDeAtualizacao()))
                throw;
            ++tentativas;
            if (tentativas >= LimiteTentativasDeadlock) {
                debug(textoDeadlock(tentativas));
                lancaMantendoCodigos(textoDeadlock(tentativas) + u'\r' + e.Message(), e);
            }
            EsperaDeadlock(100 + static_cast<int>(QRandomGenerator::global()->bounded(500)));
        }
    }
}

// The entries of a database error: the lines of its text, without the engine's "-" marks.
QStringList entradasDoErro(const std::exception &pErro)
{
    QStringList entradas;
    for (QString linha : mensagemDe(pErro).split(u'\n', Qt::SkipEmptyParts)) {
        linha = linha.trimmed();
        if (linha.startsWith(u'-'))
            linha.remove(0, 1);
        if (!linha.isEmpty())
            entradas << linha;
    }
    return entradas;
}

QString mensagensDoErro(const std::exception &pErro)
{
    QString mensagem;
    TraduzErroMvGeral(pErro, mensagem);
    if (!mensagem.isEmpty())
        return mensagem;
    for (const QString &linha : entradasDoErro(pErro))
        mensagem += u'\r' + linha;
    return mensagem;
}

} // namespace

bool FGrava_MvGeral(TStoredProcBdeDbExpress &Proc, const QString &CodEmpresa,
                    const QString &CodProd, const QString &CodGrade, const QString &DtMovimento,
                    const QString &TipoAgente, const QString &CodigoAgente,
                    const QString &TipoMov, const QString &Documento, double Quantidade,
                    double PrecoCusto, double PrecoVenda, double PrecoEntrada,
                    const QString &Turno, const QString &UnidadeSaida,
                    const QString &ConverterQuantPreco, const QString &BaixarOutroProduto,
                    const QString &Operacao)
{
    debug(u"Inicio FGrava_MvGeral [funcoes]"_s);
    if (Operacao != u"I"_s && Operacao != u"A"_s && Operacao != u"E"_s)
        throw EBase(u"Foi passada uma operação inválida p/ a função \"FGrava_MvGeral\"!"_s);
    const QDate data = QDate::fromString(DtMovimento.trimmed(), FormatoDataCurta);
    if (!data.isValid())
        throw EBase(u"Erro ao tentar "_s + verbo(Operacao)
                    + u" na MvGeral: \"A data do movimento é inválida!\""_s);
    try {
        Proc.ParamByName(u"pCodEmpresa"_s).AsString(CodEmpresa);
        Proc.ParamByName(u"pCodProd"_s).AsString(CodProd);
        Proc.ParamByName(u"pCodGrade"_s).AsString(CodGrade);
        Proc.ParamByName(u"pDt_Movimento"_s).AsDateTime(QDateTime(data, QTime()));
        Proc.ParamByName(u"pTipoAgente"_s).AsString(TipoAgente);
        Proc.ParamByName(u"pCodigoAgente"_s).AsString(CodigoAgente);
        Proc.ParamByName(u"pTipoMov"_s).AsString(TipoMov);
        Proc.ParamByName(u"pDocumento"_s).AsString(Documento);
        Proc.ParamByName(u"pQuantidade"_s).AsFloat(Quantidade);
        Proc.ParamByName(u"pPrecoCusto"_s).AsFloat(PrecoCusto);
        Proc.ParamByName(u"pPrecoVenda"_s).AsFloat(PrecoVenda);
        Proc.ParamByName(u"pPrecoEntrada"_s).AsFloat(PrecoEntrada);
        Proc.ParamByName(u"pTurno"_s).AsString(Turno);
        Proc.ParamByName(u"pUnidadeSaida"_s).AsString(UnidadeSaida);
        Proc.ParamByName(u"pConverter_Quant_Preco"_s).AsString(ConverterQuantPreco);
        Proc.ParamByName(u"pBaixar_Outro_Produto"_s).AsString(BaixarOutroProduto);
        Proc.ParamByName(u"pOperacao"_s).AsString(Operacao);
        debug(u"Executando gravação na MVGeral. Produto:"_s + CodProd + u", grade: "_s + CodGrade
              + u", documento: "_s + Documento);
        executaComTentativas(Proc);
        AtualizaEspelhoEstoque(Proc.Conexao(), CodProd, CodGrade, CodEmpresa);
    } catch (const std::exception &e) {
        // Raised, not shown: the caller's transaction is open, and the caller shows the text
        // once it has cancelled that transaction.
        const int tipo = (u"0"_s + TipoMov.trimmed()).toInt();
        lancaMantendoCodigos(primeiraLinhaFalha(Operacao) + u'\r' + mensagemDe(e) + u'\r'
                                 + (tipo < 50 ? u"Exclua o produto e inclua novamente!"_s
                                              : u"Cancele o faturamento e fature novamente o pedido!"_s),
                             e);
    }
    debug(u"Fim FGrava_MvGeral [funcoes]"_s);
    return true;
}

bool ReprocessaMvGeral(TStoredProcBdeDbExpress &Proc, const QString &CodEmpresa,
                       const QString &CodProd, const QString &CodGrade, const QString &DtMovimento,
                       const QString &TipoAgente, const QString &CodigoAgente,
                       const QString &TipoMov, const QString &Documento, int Sequencia,
                       const QString &Operacao)
{
    const bool comData = !DtMovimento.isEmpty() && DtMovimento != QString::fromUtf16(DataVazia);
    const QDate data = QDate::fromString(DtMovimento.trimmed(), FormatoDataCurta);
    if (comData && !data.isValid()) {
        TMessageUtil::Alerta(
            u"Este reprocessamento da MvGeral não será realizado, uma vez que a data do movimento informada p/ o mesmo está inválida!"_s);
        return false;
    }
    try {
        if (!CodEmpresa.isEmpty()) {
            Proc.ParamByName(u"pCodEmpresa"_s).AsString(CodEmpresa);
            if (!CodProd.isEmpty()) {
                Proc.ParamByName(u"pCodProd"_s).AsString(CodProd);
                if (!CodGrade.isEmpty())
                    Proc.ParamByName(u"pCodGrade"_s).AsString(CodGrade);
                if (comData) {
                    Proc.ParamByName(u"pDt_Movimento"_s).AsDateTime(QDateTime(data, QTime()));
                    if (!TipoAgente.isEmpty() && !CodigoAgente.isEmpty() && !TipoMov.isEmpty()
                        && !Documento.isEmpty()) {
                        Proc.ParamByName(u"pTipoAgente"_s).AsString(TipoAgente);
                        Proc.ParamByName(u"pCodigoAgente"_s).AsString(CodigoAgente);
                        Proc.ParamByName(u"pTipoMov"_s).AsString(TipoMov);
                        Proc.ParamByName(u"pDocumento"_s).AsString(Documento);
                    }
                    if (Sequencia != 0)
                        Proc.ParamByName(u"pSequencia"_s).AsInteger(Sequencia);
                }
            }
        }
        Proc.ParamByName(u"pOperacao"_s).AsString(Operacao);
        Proc.ExecProc();
    } catch (const EBancoDados &e) {
        TMessageUtil::Alerta(u"Ocorreu o seguinte erro durante o reprocessamento da MvGeral:\r"_s
                             + mensagensDoErro(e));
        return false;
    }
    return true;
}

bool ConverteQuantidadePreco(TStoredProcBdeDbExpress &Proc, QString &CodProd, double &Quantidade,
                             double &Preco, double &Desconto, QString &UnidadeSaida,
                             const QString &TipoMov, const QString &ConverterQuantPrecoDesc,
                             const QString &BaixarOutroProduto)
{
    try {
        Proc.ParamByName(u"pCodProd"_s).AsString(CodProd);
        Proc.ParamByName(u"pQuantidade"_s).AsFloat(Quantidade);
        Proc.ParamByName(u"pPreco"_s).AsFloat(Preco);
        Proc.ParamByName(u"pDesconto"_s).AsFloat(Desconto);
        Proc.ParamByName(u"pUnidadeSaida"_s).AsString(UnidadeSaida);
        Proc.ParamByName(u"pTipoMov"_s).AsString(TipoMov);
        Proc.ParamByName(u"pConverter_Quant_Preco_Desc"_s).AsString(ConverterQuantPrecoDesc);
        Proc.ParamByName(u"pBaixar_Outro_Produto"_s).AsString(BaixarOutroProduto);
        Proc.ExecProc();
    } catch (const EBancoDados &e) {
        TMessageUtil::Alerta(u"Ocorreu o seguinte erro ao tentar converter a quantidade do produto \""_s
                             + CodProd + u"\":\r"_s + mensagensDoErro(e));
        return false;
    }
    CodProd = Proc.ParamByName(u"psCodProd"_s).AsString();
    Quantidade = Proc.ParamByName(u"psQuantidade"_s).AsFloat();
    Preco = Proc.ParamByName(u"psPreco"_s).AsFloat();
    Desconto = Proc.ParamByName(u"psDesconto"_s).AsFloat();
    UnidadeSaida = Proc.ParamByName(u"psUnidadeSaida"_s).AsString();
    return true;
}

void TraduzErroMvGeral(const std::exception &E, QString &Mensagem)
{
    Mensagem.clear();
    for (const QString &linha : entradasDoErro(E)) {
        if (linha.contains(u"Exceção Produto01"_s)) {
            Mensagem = u"Código de Produto não cadastrado."_s;
            return;
        }
        if (linha.contains(u"Exceção MvGeral01"_s)) {
            Mensagem = u"Movimento não localizado na MvGeral."_s;
            return;
        }
    }
}

void UltimaMovimentacaoMvGeral(TQueryBdeDbExpress &Query, const QString &CodEmpresa,
                               const QString &CodProd, const QString &CodGrade,
                               const QString &Data)
{
    const auto chave = [&] {
        Query.ParamByName(u"PCodEmpresa"_s).AsString(CodEmpresa);
        Query.ParamByName(u"PCodProd"_s).AsString(CodProd);
        Query.ParamByName(u"PCodGrade"_s).AsString(CodGrade);
    };
    const QString filtro =
        u"Where CodEmpresa in (:PCodEmpresa) And CodProd = :PCodProd And CodGrade = :PCodGrade"_s;
    Query.Close();
    Query.SQL(u"Select Dt_Movimento, Max(Sequencia) As Sequencia_Max From MvGeral"_s);
    Query.SQL() << filtro
                << u"  And Dt_Movimento = (Select Max(Dt_Movimento) From MvGeral"_s
                << u"  "_s + filtro + u" And Dt_Movimento <= :PData)"_s
                << u"Group By Dt_Movimento"_s;
    chave();
    Query.ParamByName(u"PData"_s).AsDate(interno::dataDe(Data));
    Query.Open();
    if (Query.IsEmpty())
        return;
    const QDateTime dia = Query.FieldByName(u"Dt_Movimento"_s).AsDateTime();
    const int sequencia = Query.FieldByName(u"Sequencia_Max"_s).AsInteger();
    Query.Close();
    Query.SQL(u"Select * From MvGeral"_s);
    Query.SQL() << filtro << u"  And Dt_Movimento = :PDt_Movimento And Sequencia = :PSequencia"_s;
    chave();
    Query.ParamByName(u"PDt_Movimento"_s).AsDateTime(dia);
    Query.ParamByName(u"PSequencia"_s).AsInteger(sequencia);
    Query.Open();
}

void SaldoAnteriorMvGeral(TQueryBdeDbExpress &Query, const QString &CodEmpresa,
                          const QString &CodProd, const QString &CodGrade, const QString &Data,
                          double &PrecoMedio, double &Estoque, double &PrecoCusto)
{
    if (CodEmpresa.isEmpty() || CodProd.isEmpty() || CodGrade.isEmpty() || Data.isEmpty())
        return;
    // Restored also when reading fails; the failure then reaches the caller, never a silent 0.
    const interno::TEstadoSalvo estado(Query);
    UltimaMovimentacaoMvGeral(Query, CodEmpresa, CodProd, CodGrade, Data);
    if (Query.IsEmpty()) {
        PrecoMedio = Estoque = PrecoCusto = 0.0;
        return;
    }
    const double anterior = Query.FieldByName(u"EstoqAnt"_s).AsFloat();
    const double quantidade = Query.FieldByName(u"Quantidade"_s).AsFloat();
    const bool saida = Query.FieldByName(u"TipoMov"_s).AsString().trimmed().toInt() > 50;
    Estoque = saida ? anterior - quantidade : anterior + quantidade;
    PrecoMedio = Query.FieldByName(u"PrecoMedio"_s).AsFloat();
    PrecoCusto = Query.FieldByName(u"PrecoCusto"_s).AsFloat();
}

QStringList LinhasEspelhoEstoque(const QString &CodProd, const QString &Descricao,
                                 const QString &DataEstoque, double Quantidade)
{
    return {g_tracos,
            u"Codigo Mercadoria: "_s + CodProd,
            g_tracos,
            u"Descricao Mercadoria: "_s + Descricao,
            g_tracos,
            u"Quantidade Estoque: "_s + QString::number(Quantidade, 'f', 3).replace(u'.', u','),
            g_tracos,
            u"Data Estoque: "_s + DataEstoque,
            g_tracos};
}

void GeraEspelhoEstoque(const QString &CodProd, const QString &Descricao,
                        const QString &DataEstoque, double Quantidade, QString &MD5)
{
    // Hashed in memory: the same bytes the file would hold, with no file beside the program.
    QByteArray bytes;
    for (const QString &linha : LinhasEspelhoEstoque(CodProd, Descricao, DataEstoque, Quantidade))
        bytes += CodePage1252::Codifica(linha) + "\r\n";
    MD5 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex())
              .toUpper();
}

double EstoqueProdutoGrade(TFbConexao &Conexao, const QString &CodProd, const QString &CodGrade,
                           const QString &CodEmpresa)
{
    // Through the statements a save keeps, when one is in force: one read per item.
    const ColunasDao::TConsulta consulta(
        Conexao, u"Select Estoque From CompProd Where CodProd = :PCodProd And CodGrade = :PCodGrade "
                 "And CodEmpresa = :PCodEmpresa"_s);
    TQueryBdeDbExpress &qry = *consulta;
    qry.ParamByName(u"PCodProd"_s).AsString(CodProd);
    qry.ParamByName(u"PCodGrade"_s).AsString(CodGrade);
    qry.ParamByName(u"PCodEmpresa"_s).AsString(CodEmpresa);
    qry.Open();
    return qry.IsEmpty() ? 0.0 : qry.FieldByName(u"Estoque"_s).AsFloat();
}

void DescricaoProduto(TFbConexao &Conexao, const QString &CodProd, QString &Descricao)
{
    const ColunasDao::TConsulta consulta(
        Conexao, u"Select Descricao From Produto Where CodProd = :PCodProd"_s);
    TQueryBdeDbExpress &qry = *consulta;
    qry.ParamByName(u"PCodProd"_s).AsString(CodProd);
    qry.Open();
    Descricao = qry.Eof() ? QString() : qry.Fields(0).AsString();
}

void AtualizaEspelhoEstoque(TFbConexao &Conexao, const QString &CodProd, const QString &CodGrade,
                            const QString &CodEmpresa)
{
    const double quantidade = EstoqueProdutoGrade(Conexao, CodProd, CodGrade, CodEmpresa);
    QString descricao;
    DescricaoProduto(Conexao, CodProd, descricao);
    QString md5;
    GeraEspelhoEstoque(CodProd, descricao, DataMovimentoAtual, quantidade, md5);
    try {
        const ColunasDao::TConsulta consulta(
            Conexao, u"UPDATE COMPPROD SET ESPELHOESTOQUE = :PEspelhoEstoque WHERE CODPROD = :PCodProd "
                     "AND CODGRADE = :PCodGrade AND CODEMPRESA = :PCodEmpresa"_s);
        TQueryBdeDbExpress &qry = *consulta;
        qry.ParamByName(u"PEspelhoEstoque"_s).AsString(md5);
        qry.ParamByName(u"PCodProd"_s).AsString(CodProd);
        qry.ParamByName(u"PCodGrade"_s).AsString(CodGrade);
        qry.ParamByName(u"PCodEmpresa"_s).AsString(CodEmpresa);
        qry.ExecSql();
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao inserir o MD5 da relação das mercadorias em estoque.\r"_s
                    + mensagemDe(e));
    }
}

} // namespace funcoes

#include "core/funcoes/funcoes.Contabil.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"
#include "platform/ui/TClientDataSet.h"

#include <QDate>
#include <QObject>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

bool descartadoPorApenasDigitos(QChar pCaractere)
{
    return ApenasDigitos(QString(pCaractere)).isEmpty();
}

QDate dataOuNada(const QString &pData)
{
    return QDate::fromString(pData.trimmed(), u"dd/MM/yyyy"_s);
}

std::optional<int> inteiroDe(const QString &pTexto)
{
    bool ok = false;
    const int valor = pTexto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

bool abreIntegracao(TQueryBdeDbExpress &pIntConta, const QString &pParamConta,
                    const QString &pParamEmpresa, const QString &pCodEmpresa,
                    const QString &pCodConta, bool pPorFilial)
{
    pIntConta.Close();
    pIntConta.ParamByName(pParamConta).AsString(pCodConta);
    pIntConta.ParamByName(pParamEmpresa).AsString(pPorFilial ? pCodEmpresa : u"%"_s);
    pIntConta.Open();
    return !pIntConta.IsEmpty();
}

const QString g_contaReduzidaInvalida =
    u"O registro corrente na tabela \"IntContaCtI\" foi configurado para representar uma conta reduzida, porém ele não possui uma conta reduzida válida!"_s;
const QString g_apelidoContaInvalido =
    u"O registro corrente na tabela \"IntContaCtI\" foi configurado para representar um apelido de conta, porém ele não possui uma conta reduzida válida!"_s;
const QString g_apelidoTabelaInvalido =
    u"O registro corrente na tabela \"IntContaCtI\" foi configurado para representar um apelido de tabela, porém não foi possível encontrar a tabela ou o campo indicado pelo mesmo!"_s;

std::optional<int> contaDaTela(const QObject *pTela, const QString &pTabela, const QString &pCampo)
{
    if (!pTela)
        return std::nullopt;
    auto *dados = pTela->findChild<TClientDataSet *>(pTabela.trimmed());
    if (!dados || !dados->Active() || dados->IsEmpty())
        return std::nullopt;
    const auto campo = dados->FindField(pCampo.trimmed());
    if (!campo)
        return std::nullopt;
    return inteiroDe(campo->AsString());
}

using TAbreIntegracao = bool (*)(TQueryBdeDbExpress &, const QString &, const QString &, bool);
using TRetornaIntegracao = bool (*)(TQueryBdeDbExpress &, const QObject *, bool, int &,
                                    const QString &);

bool validaContas(TAbreIntegracao pAbre, TRetornaIntegracao pRetorna, TQueryBdeDbExpress &pOrigem,
                  TQueryBdeDbExpress &pIntConta, const QObject *pTela, const QString &pCodEmpresa,
                  bool pPorFilial, bool pPerguntar, int &pContaCredito, int &pContaDebito)
{
    const bool credito =
        pAbre(pIntConta, pCodEmpresa, pOrigem.FieldByName(u"CREDITO"_s).AsString(), pPorFilial)
        && pRetorna(pIntConta, pTela, pPorFilial, pContaCredito, pCodEmpresa);
    const bool debito =
        pAbre(pIntConta, pCodEmpresa, pOrigem.FieldByName(u"DEBITO"_s).AsString(), pPorFilial)
        && pRetorna(pIntConta, pTela, pPorFilial, pContaDebito, pCodEmpresa);
    if (credito && debito)
        return true;
    if (!pPerguntar)
        return false;
    if (!debito) {
        TMessageUtil::Informacao(u"Favor informar a conta contábil de débito para este lançamento."_s);
        const auto escolhida = EscolheContaContabil
                                   ? EscolheContaContabil({pCodEmpresa, u"D"_s, true})
                                   : std::nullopt;
        if (!escolhida)
            return false;
        pContaDebito = *escolhida;
    }
    if (credito)
        return true;
    TMessageUtil::Informacao(u"Favor informar a conta contábil de crédito para este lançamento."_s);
    const auto escolhida =
        EscolheContaContabil ? EscolheContaContabil({pCodEmpresa, u"C"_s, false}) : std::nullopt;
    if (!escolhida)
        return false;
    pContaCredito = *escolhida;
    return true;
}

} // namespace

QString MascaraContaVazia()
{
    QString vazia = MascaraContabil;
    for (QChar &c : vazia) {
        if (c != u'.')
            c = u' ';
    }
    return vazia;
}

QString FormataContaContabil(const QString &Conta)
{
    const QString digitos = ApenasDigitos(Conta);
    QString conta;
    qsizetype proximo = 0;
    for (const QChar c : MascaraContabil) {
        if (c == u'.')
            conta += u'.';
        else
            conta += proximo < digitos.size() ? digitos.at(proximo++) : u'#';
    }
    return conta;
}

int GrauContaContabil(const QString &Conta)
{
    const qsizetype primeiroPonto = Conta.indexOf(u'.');
    if (primeiroPonto < 0)
        return 1;
    // A level counts when its dot is followed by a digit or ends the code: a level of "#" left
    // unfilled does not.
    int grau = 1;
    for (qsizetype i = primeiroPonto; i < Conta.size(); ++i) {
        const QChar c = Conta.at(i);
        if (c == u'.') {
            if (i + 1 < Conta.size() && Conta.at(i + 1) != u'.'
                && descartadoPorApenasDigitos(Conta.at(i + 1)))
                break;
            ++grau;
        } else if (descartadoPorApenasDigitos(c)) {
            break;
        }
    }
    return grau;
}

QString ContaNivel(const QString &Conta, quint8 Nivel)
{
    qsizetype percorrido = 0;
    for (int nivel = 0; nivel < Nivel; ++nivel) {
        const qsizetype ponto = MascaraContabil.indexOf(u'.', percorrido);
        if (ponto < 0)
            break;
        percorrido = ponto + 1;
    }
    return (Conta.left(percorrido) + u'%').left(std::max<qsizetype>(MascaraContabil.size(), 1));
}

QString AnoMesData(const QString &Data)
{
    const QDate data = dataOuNada(Data);
    return data.isValid() ? data.toString(u"yyyyMM"_s) : QString();
}

bool AbreContaCt(TQueryBdeDbExpress &Consulta, const QString &Conta, const QString &CodEmpresa,
                 const QString &NatLancamentos, const QString &NatSaldo, const QString &AnalSint,
                 const QString &Grau)
{
    try {
        QStringList condicoes;
        QList<std::pair<QString, QVariant>> valores;
        const auto acrescenta = [&](const QString &pCondicao, const QString &pNome,
                                    const QVariant &pValor) {
            condicoes << pCondicao;
            if (!pNome.isEmpty())
                valores.append({pNome, pValor});
        };
        const QString empresa =
            !CodEmpresa.isEmpty() ? CodEmpresa : (ContasPorFilial ? CodEmpresaAtual : QString());
        if (!empresa.isEmpty())
            acrescenta(u"CodEmpresa = :CodEmpresa"_s, u"CodEmpresa"_s, empresa);
        const auto natureza = [&](const QString &pColuna, const QString &pNatureza) {
            const QString letra = pNatureza.left(1).toUpper();
            if (letra == u"C"_s || letra == u"D"_s)
                acrescenta(u"%1 in (\"I\", \"%2\")"_s.arg(pColuna, letra), {}, {});
            else if (letra == u"I"_s)
                acrescenta(u"%1 = \"I\""_s.arg(pColuna), {}, {});
        };
        natureza(u"NatLancamentos"_s, NatLancamentos);
        natureza(u"NatSaldo"_s, NatSaldo);
        if (!AnalSint.isEmpty())
            acrescenta(u"AnalSint = :AnalSint"_s, u"AnalSint"_s, AnalSint);
        if (!Grau.isEmpty())
            acrescenta(u"Grau = :Grau"_s, u"Grau"_s, Grau.trimmed().toInt());

        const auto abre = [&](const QString &pExtra, const QString &pNome, const QVariant &pValor) {
            Consulta.Close();
            Consulta.SQL(u"Select * From ContaCt"_s);
            QStringList todas = condicoes;
            if (!pExtra.isEmpty())
                todas << pExtra;
            for (qsizetype i = 0; i < todas.size(); ++i)
                Consulta.SQL() << (i == 0 ? u"Where "_s : u"And "_s) + todas.at(i);
            for (const auto &[nome, valor] : valores)
                Consulta.ParamByName(nome).Value(valor);
            if (!pNome.isEmpty())
                Consulta.ParamByName(pNome).Value(pValor);
            Consulta.Open();
            return !Consulta.IsEmpty();
        };
        if (Conta.trimmed().isEmpty() || Conta == MascaraContaVazia())
            return abre({}, {}, {});
        if (abre(u"ContaAnal = :ContaAnal"_s, u"ContaAnal"_s,
                 FormataContaContabil(ApenasDigitos(Conta))))
            return true;
        const auto reduzida = inteiroDe(ApenasDigitos(Conta));
        if (!reduzida)
            return false;
        return abre(u"ContaRedu = :ContaRedu"_s, u"ContaRedu"_s, *reduzida);
    } catch (const std::exception &) {
        // The screens treat any failure here as "no such account".
        return false;
    }
}

bool AbreContaIntegracao(TQueryBdeDbExpress &IntConta, const QString &CodEmpresa,
                         const QString &CodConta, bool PorFilial)
{
    return abreIntegracao(IntConta, u"CodConta"_s, u"CodEmpresa"_s, CodEmpresa, CodConta,
                          PorFilial);
}

bool AbreContaIntegracaoLiq(TQueryBdeDbExpress &IntConta, const QString &CodEmpresa,
                            const QString &CodConta, bool PorFilial)
{
    return abreIntegracao(IntConta, u"PCodConta"_s, u"PCodEmpresa"_s, CodEmpresa, CodConta,
                          PorFilial);
}

bool RetornaContaIntegracao(TQueryBdeDbExpress &IntConta, const QObject *Tela, bool PorFilial,
                            int &ContaRedu, const QString &CodEmpresa)
{
    const QString tipo = IntConta.FieldByName(u"TIPOCODCONTA"_s).AsString().trimmed().toUpper();
    const bool outraFilial =
        PorFilial && IntConta.FieldByName(u"CODEMPRESA"_s).AsString() != CodEmpresa;
    if (tipo == u"CR"_s || tipo == u"AC"_s) {
        if (outraFilial)
            return false;
        const auto conta = inteiroDe(IntConta.FieldByName(u"CONTAREDU"_s).AsString());
        if (!conta) {
            TMessageUtil::Alerta(tipo == u"CR"_s ? g_contaReduzidaInvalida : g_apelidoContaInvalido);
            return false;
        }
        ContaRedu = *conta;
        return true;
    }
    if (tipo == u"AT"_s) {
        const auto conta = contaDaTela(Tela, IntConta.FieldByName(u"TABELA"_s).AsString(),
                                       IntConta.FieldByName(u"CAMPO"_s).AsString());
        if (!conta) {
            TMessageUtil::Alerta(g_apelidoTabelaInvalido);
            return false;
        }
        ContaRedu = *conta;
        return *conta > 0;
    }
    TMessageUtil::Informacao(
        u"O campo \"TipoCodConta\" do registro corrente na tabela \"IntContaCtI\" não está configurado corretamente (AC, AT ou CR)!"_s);
    return false;
}

bool RetornaContaIntegracaoLiq(TQueryBdeDbExpress &IntConta, const QObject *Tela, bool PorFilial,
                               int &ContaRedu, const QString &CodEmpresa)
{
    return RetornaContaIntegracao(IntConta, Tela, PorFilial, ContaRedu, CodEmpresa);
}

bool ValidaContasLancamento(TQueryBdeDbExpress &Origem, TQueryBdeDbExpress &IntConta,
                            const QObject *Tela, const QString &CodEmpresa, bool PorFilial,
                            bool Perguntar, int &ContaCredito, int &ContaDebito)
{
    return validaContas(&AbreContaIntegracao, &RetornaContaIntegracao, Origem, IntConta, Tela,
                        CodEmpresa, PorFilial, Perguntar, ContaCredito, ContaDebito);
}

bool ValidaContasLancamentoLiq(TQueryBdeDbExpress &Origem, TQueryBdeDbExpress &IntConta,
                               const QObject *Tela, const QString &CodEmpresa, bool PorFilial,
                               bool Perguntar, int &ContaCredito, int &ContaDebito)
{
    return validaContas(&AbreContaIntegracaoLiq, &RetornaContaIntegracaoLiq, Origem, IntConta,
                        Tela, CodEmpresa, PorFilial, Perguntar, ContaCredito, ContaDebito);
}

int ProximoNumeroLancCTB(TQueryBdeDbExpress &Consulta)
{
    try {
        Consulta.Close();
        Consulta.SQL(u"Select Gen_id(G_NLANCCTB,1) As NLancCtb From RDB$DataBase"_s);
        Consulta.Open();
        return Consulta.FieldByName(u"NLancCtb"_s).AsInteger();
    } catch (const std::exception &) {
        // Callers take 0 as "no number" and stop the hand-over.
        return 0;
    }
}

bool ValidaPeriodoContabil(TQueryBdeDbExpress &Filiais, const QString &CodEmpresa,
                           const QString &Data, const QString &Mensagem)
{
    Filiais.Close();
    Filiais.ParamByName(u"CodEmpresa"_s).AsString(CodEmpresa);
    Filiais.Open();
    if (Filiais.IsEmpty())
        return true;
    const QDate data = dataOuNada(Data);
    if (data.isValid() && Filiais.FieldByName(u"LancInicio"_s).AsDate() <= data
        && data <= Filiais.FieldByName(u"LancFim"_s).AsDate())
        return true;
    TMessageUtil::Informacao(Mensagem);
    return false;
}

bool ValidaPeriodoContabilLiq(TQueryBdeDbExpress &Filiais, const QString &CodEmpresa,
                              const QString &Data, const QString &Mensagem)
{
    return ValidaPeriodoContabil(Filiais, CodEmpresa, Data, Mensagem);
}

TValoresLancamentoCtb ValoresLancamentoCtb(const TQueryBdeDbExpress &Lancamento)
{
    return {Lancamento.FieldByName(u"CodEmpresa"_s).AsString(),
            Lancamento.FieldByName(u"Natureza"_s).AsString(),
            Lancamento.FieldByName(u"Dt_Lanc"_s).AsDate(),
            Lancamento.FieldByName(u"ContaAnal"_s).AsString(),
            Lancamento.FieldByName(u"ContaRedu"_s).AsInteger(),
            Lancamento.FieldByName(u"ValorLanc"_s).AsFloat()};
}

void AtualizaSaldosContabeis(TStoredProcBdeDbExpress &Proc, TQueryBdeDbExpress &Lancamento,
                             const QString &Operacao,
                             const std::optional<TValoresLancamentoCtb> &Antigos)
{
    // Our queries keep no old values: a change must be told what the row held before, or the
    // old balances would never be taken out.
    if (Operacao == u"A"_s && !Antigos)
        throw EBase(u"Os valores anteriores do lançamento contábil não foram informados."_s);
    const double numeroLanc = Lancamento.FieldByName(u"NumeroLanc"_s).AsFloat();
    const int sequencia = Lancamento.FieldByName(u"Sequencia"_s).AsInteger();
    const std::optional<TValoresLancamentoCtb> antigos =
        Operacao == u"I"_s ? std::nullopt
                           : (Antigos ? Antigos : std::optional(ValoresLancamentoCtb(Lancamento)));
    const std::optional<TValoresLancamentoCtb> novos =
        Operacao == u"E"_s ? std::nullopt : std::optional(ValoresLancamentoCtb(Lancamento));

    const auto executa = [&](const QString &pOperacao, const TValoresLancamentoCtb *pAntigos,
                             const TValoresLancamentoCtb *pNovos) {
        // The new branch and reduced account win over the old ones.
        const TValoresLancamentoCtb &chave = pNovos ? *pNovos : *pAntigos;
        const auto anoMes = [](const TValoresLancamentoCtb *pValores) {
            return pValores && pValores->Dt_Lanc.isValid()
                       ? pValores->Dt_Lanc.toString(u"yyyyMM"_s)
                       : QString();
        };
        Proc.ParamByName(u"CodEmpresa"_s).AsString(chave.CodEmpresa.left(2));
        Proc.ParamByName(u"NumeroLanc"_s).AsFloat(numeroLanc);
        Proc.ParamByName(u"Sequencia"_s).AsInteger(sequencia);
        Proc.ParamByName(u"OldNatureza"_s).AsString(pAntigos ? pAntigos->Natureza.left(1) : QString());
        Proc.ParamByName(u"NewNatureza"_s).AsString(pNovos ? pNovos->Natureza.left(1) : QString());
        Proc.ParamByName(u"OldAnoMes"_s).AsString(anoMes(pAntigos));
        Proc.ParamByName(u"NewAnoMes"_s).AsString(anoMes(pNovos));
        Proc.ParamByName(u"OldContaAnal"_s).AsString(pAntigos ? pAntigos->ContaAnal.left(20) : QString());
        Proc.ParamByName(u"NewContaAnal"_s).AsString(pNovos ? pNovos->ContaAnal.left(20) : QString());
        Proc.ParamByName(u"ContaRedu"_s).AsInteger(chave.ContaRedu);
        Proc.ParamByName(u"OldValorLanc"_s).AsFloat(pAntigos ? pAntigos->ValorLanc : 0.0);
        Proc.ParamByName(u"NewValorLanc"_s).AsFloat(pNovos ? pNovos->ValorLanc : 0.0);
        Proc.ParamByName(u"Operacao"_s).AsString(pOperacao);
        Proc.ExecProc();
    };
    // The procedure takes one branch and one reduced account, which give the old amount's
    // sign too: an entry moved to another branch or account is taken out of the old one and
    // posted to the new one, so that neither balance keeps a wrong amount.
    if (antigos && novos
        && (antigos->CodEmpresa.left(2) != novos->CodEmpresa.left(2)
            || antigos->ContaRedu != novos->ContaRedu)) {
        executa(u"E"_s, &*antigos, nullptr);
        executa(u"I"_s, nullptr, &*novos);
        return;
    }
    executa(Operacao, antigos ? &*antigos : nullptr, novos ? &*novos : nullptr);
}

double SaldoContaContabil(TStoredProcBdeDbExpress &Proc, const QString &CodEmpresaIni,
                          const QString &CodEmpresaFim, const QString &ContaAnal,
                          const QString &Data)
{
    if (!dataOuNada(Data).isValid())
        return 0.0;
    QString padrao = ContaAnal;
    padrao.remove(u"#."_s).remove(u'#');
    padrao.replace(u".."_s, u"."_s);
    padrao.remove(u'%');
    padrao += u'%';
    Proc.ParamByName(u"CodEmpresaIni"_s).AsString(CodEmpresaIni);
    Proc.ParamByName(u"CodEmpresaFim"_s).AsString(CodEmpresaFim);
    Proc.ParamByName(u"ContaAnal"_s).AsString(padrao);
    Proc.ParamByName(u"PrimeiroDiaMesAtual"_s).AsString(InverteDiaMes(u"01"_s + Data.mid(2, 8)));
    Proc.ParamByName(u"DiaAtual"_s).AsString(InverteDiaMes(Data));
    Proc.ParamByName(u"AnoMesAtual"_s).AsString(AnoMesData(Data));
    Proc.ExecProc();
    return Proc.ParamByName(u"SaldoAtual"_s).AsFloat();
}

double SaldoContaDiaAnterior(TStoredProcBdeDbExpress &Proc, const QString &CodEmpresaIni,
                             const QString &CodEmpresaFim, const QString &ContaAnal,
                             const QString &Data)
{
    const QDate data = dataOuNada(Data);
    if (!data.isValid())
        return 0.0;
    return SaldoContaContabil(Proc, CodEmpresaIni, CodEmpresaFim, ContaAnal,
                              data.addDays(-1).toString(u"dd/MM/yyyy"_s));
}

bool CalculaFormula(const QString &Formula, QString &Resultado,
                    const prExpr::TFuncaoIdentificador &Identificadores)
{
    try {
        Resultado = prExpr::CompilaExpressao(Formula, Identificadores)->AsString();
        return true;
    } catch (const std::exception &e) {
        throw EBase(u"A Fórmula \"%1\" não pôde ser calculada devido ao seguinte Erro:\r%2"_s.arg(
            Formula, mensagemDe(e)));
    }
}

} // namespace funcoes

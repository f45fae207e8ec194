#include "core/funcoes/funcoes.Contabil.h"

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

void AtualizaSaldosContabeis(TStoredProcBdeDbExpress &Proc, TQueryBdeDbExpress &Lancamento,
                             const QString &Operacao)
{
    // The entry query holds the row as written; its old values are those of the row before the
    // change, which the caller keeps in OLD_ columns when it has them.
    struct TValores
    {
        QString natureza, anoMes, contaAnal;
        double valor = 0.0;
    };
    const auto le = [&](const QString &pPrefixo, QString &pEmpresa, int &pContaRedu) {
        const auto campo = [&](const QString &pNome) {
            const auto comPrefixo = Lancamento.FindField(pPrefixo + pNome);
            return comPrefixo ? *comPrefixo : Lancamento.FieldByName(pNome);
        };
        pEmpresa = campo(u"CodEmpresa"_s).AsString().left(2);
        pContaRedu = campo(u"ContaRedu"_s).AsInteger();
        const QDate data = campo(u"Dt_Lanc"_s).AsDate();
        return TValores{campo(u"Natureza"_s).AsString().left(1),
                        data.isValid() ? data.toString(u"yyyyMM"_s) : QString(),
                        campo(u"ContaAnal"_s).AsString().left(20), campo(u"ValorLanc"_s).AsFloat()};
    };
    QString empresa;
    int contaRedu = 0;
    TValores antigos, novos;
    if (Operacao != u"I"_s)
        antigos = le(u"OLD_"_s, empresa, contaRedu);
    if (Operacao != u"E"_s)
        novos = le(QString(), empresa, contaRedu);
    Proc.ParamByName(u"CodEmpresa"_s).AsString(empresa);
    Proc.ParamByName(u"NumeroLanc"_s).AsFloat(Lancamento.FieldByName(u"NumeroLanc"_s).AsFloat());
    Proc.ParamByName(u"Sequencia"_s).AsInteger(Lancamento.FieldByName(u"Sequencia"_s).AsInteger());
    Proc.ParamByName(u"OldNatureza"_s).AsString(antigos.natureza);
    Proc.ParamByName(u"NewNatureza"_s).AsString(novos.natureza);
    Proc.ParamByName(u"OldAnoMes"_s).AsString(antigos.anoMes);
    Proc.ParamByName(u"NewAnoMes"_s).AsString(novos.anoMes);
    Proc.ParamByName(u"OldContaAnal"_s).AsString(antigos.contaAnal);
    Proc.ParamByName(u"NewContaAnal"_s).AsString(novos.contaAnal);
    Proc.ParamByName(u"ContaRedu"_s).AsInteger(contaRedu);
    Proc.ParamByName(u"OldValorLanc"_s).AsFloat(antigos.valor);
    Proc.ParamByName(u"NewValorLanc"_s).AsFloat(novos.valor);
    Proc.ParamByName(u"Operacao"_s).AsString(Operacao);
    Proc.ExecProc();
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
            Formula, interno::textoDe(e)));
    }
}

} // namespace funcoes

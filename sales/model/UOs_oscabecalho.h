#pragma once
// The header of a service order (table OS_OSCABECALHO), one property per column under the
// column's name, as the generic DAO maps them.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

class TOs_oscabecalho
{
    Q_GADGET
    Q_PROPERTY(int Idos_oscabecalho MEMBER Idos_oscabecalho)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(int Idos_colaboradorfaturamto MEMBER Idos_colaboradorfaturamto)
    Q_PROPERTY(int Idos_colaboradorcancelmto MEMBER Idos_colaboradorcancelmto)
    Q_PROPERTY(int Idos_colaboradorautoriza MEMBER Idos_colaboradorautoriza)
    Q_PROPERTY(int Idos_colaboradoraprovacao MEMBER Idos_colaboradoraprovacao)
    Q_PROPERTY(int Idos_colaboradoriniciou MEMBER Idos_colaboradoriniciou)
    Q_PROPERTY(int Idos_colaboradorfechamto MEMBER Idos_colaboradorfechamto)
    Q_PROPERTY(int Idos_colaboradorabertura MEMBER Idos_colaboradorabertura)
    Q_PROPERTY(int Idos_colaboradorexecutor MEMBER Idos_colaboradorexecutor)
    Q_PROPERTY(int Idos_colaboradorvendedor MEMBER Idos_colaboradorvendedor)
    Q_PROPERTY(int Idos_colaboradorlaudo MEMBER Idos_colaboradorlaudo)
    Q_PROPERTY(int Idos_oscabecalhooriginal MEMBER Idos_oscabecalhooriginal)
    Q_PROPERTY(int Idos_setor MEMBER Idos_setor)
    Q_PROPERTY(int Idos_motivocancelmto MEMBER Idos_motivocancelmto)
    Q_PROPERTY(int Idos_motivosuspensao MEMBER Idos_motivosuspensao)
    Q_PROPERTY(int Idos_motivorecusa MEMBER Idos_motivorecusa)
    Q_PROPERTY(int Idos_tipoatividade MEMBER Idos_tipoatividade)
    Q_PROPERTY(int Idos_tipoatendimento MEMBER Idos_tipoatendimento)
    Q_PROPERTY(int Idos_seguradora MEMBER Idos_seguradora)
    Q_PROPERTY(int Idos_contrato MEMBER Idos_contrato)
    Q_PROPERTY(int Idos_prisma MEMBER Idos_prisma)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(int Segmento MEMBER Segmento)
    Q_PROPERTY(QString Numerocontrole MEMBER Numerocontrole)
    Q_PROPERTY(QString Numeroformulario MEMBER Numeroformulario)
    Q_PROPERTY(int Tipoos MEMBER Tipoos)
    Q_PROPERTY(int Statusos MEMBER Statusos)
    Q_PROPERTY(int Statusatendimento MEMBER Statusatendimento)
    Q_PROPERTY(QString Numerochamado MEMBER Numerochamado)
    Q_PROPERTY(QDateTime Datachamado MEMBER Datachamado)
    Q_PROPERTY(QString Horachamado MEMBER Horachamado)
    Q_PROPERTY(int Faturarservicospor MEMBER Faturarservicospor)
    Q_PROPERTY(QDateTime Dataterminoorcamento MEMBER Dataterminoorcamento)
    Q_PROPERTY(QString Horaterminoorcamento MEMBER Horaterminoorcamento)
    Q_PROPERTY(QDateTime Datavalidadeorcamento MEMBER Datavalidadeorcamento)
    Q_PROPERTY(QDateTime Dataaberturaos MEMBER Dataaberturaos)
    Q_PROPERTY(QString Horaaberturaos MEMBER Horaaberturaos)
    Q_PROPERTY(QDateTime Dataprevisaoentrega MEMBER Dataprevisaoentrega)
    Q_PROPERTY(QString Horaprevisaoentrega MEMBER Horaprevisaoentrega)
    Q_PROPERTY(QDateTime Datainicioservicos MEMBER Datainicioservicos)
    Q_PROPERTY(QString Horainicioservicos MEMBER Horainicioservicos)
    Q_PROPERTY(QDateTime Dataterminoservicos MEMBER Dataterminoservicos)
    Q_PROPERTY(QString Horaterminoservicos MEMBER Horaterminoservicos)
    Q_PROPERTY(QDateTime Dataaprovacao MEMBER Dataaprovacao)
    Q_PROPERTY(QString Horaaprovacao MEMBER Horaaprovacao)
    Q_PROPERTY(QDateTime Datarecusa MEMBER Datarecusa)
    Q_PROPERTY(QString Horarecusa MEMBER Horarecusa)
    Q_PROPERTY(QDateTime Dataconclusaolaudo MEMBER Dataconclusaolaudo)
    Q_PROPERTY(QString Horaconclusaolaudo MEMBER Horaconclusaolaudo)
    Q_PROPERTY(QDateTime Dataautorizacao MEMBER Dataautorizacao)
    Q_PROPERTY(QString Horaautorizacao MEMBER Horaautorizacao)
    Q_PROPERTY(QDateTime Dataparalizacao MEMBER Dataparalizacao)
    Q_PROPERTY(QString Horaparalizacao MEMBER Horaparalizacao)
    Q_PROPERTY(QDateTime Datacancelamento MEMBER Datacancelamento)
    Q_PROPERTY(QString Horacancelamento MEMBER Horacancelamento)
    Q_PROPERTY(QDateTime Datafechamento MEMBER Datafechamento)
    Q_PROPERTY(QString Horafechamento MEMBER Horafechamento)
    Q_PROPERTY(QDateTime Datafaturamento MEMBER Datafaturamento)
    Q_PROPERTY(QString Horafaturamento MEMBER Horafaturamento)
    Q_PROPERTY(QString Orcamentonegociado MEMBER Orcamentonegociado)
    Q_PROPERTY(QString Clienteavulso MEMBER Clienteavulso)
    Q_PROPERTY(QString Patrimonioavulso MEMBER Patrimonioavulso)
    Q_PROPERTY(double Valornegociado MEMBER Valornegociado)
    Q_PROPERTY(double Valorservicoproprio MEMBER Valorservicoproprio)
    Q_PROPERTY(double Valorservicoterceiro MEMBER Valorservicoterceiro)
    Q_PROPERTY(double Valorpecas MEMBER Valorpecas)
    Q_PROPERTY(double Percdescontoitens MEMBER Percdescontoitens)
    Q_PROPERTY(double Valordescontoitens MEMBER Valordescontoitens)
    Q_PROPERTY(double Percentualdesconto MEMBER Percentualdesconto)
    Q_PROPERTY(double Valordesconto MEMBER Valordesconto)
    Q_PROPERTY(double Valordeslocamento MEMBER Valordeslocamento)
    Q_PROPERTY(double Perccomissao MEMBER Perccomissao)
    Q_PROPERTY(double Percdescontofranquia MEMBER Percdescontofranquia)
    Q_PROPERTY(double Percdescontocomissao MEMBER Percdescontocomissao)
    Q_PROPERTY(double Perccomissaosuperior MEMBER Perccomissaosuperior)
    Q_PROPERTY(double Percdesccomissaosuperior MEMBER Percdesccomissaosuperior)
    Q_PROPERTY(double Totaldinheiro MEMBER Totaldinheiro)
    Q_PROPERTY(double Totalcheque MEMBER Totalcheque)
    Q_PROPERTY(double Totalcontasreceber MEMBER Totalcontasreceber)
    Q_PROPERTY(double Totalconvenio MEMBER Totalconvenio)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(QDateTime Datasaidaempresa MEMBER Datasaidaempresa)
    Q_PROPERTY(QString Horasaidaempresa MEMBER Horasaidaempresa)
    Q_PROPERTY(QDateTime Datachegadacliente MEMBER Datachegadacliente)
    Q_PROPERTY(QString Horachegadacliente MEMBER Horachegadacliente)
    Q_PROPERTY(QDateTime Datainicioatendimento MEMBER Datainicioatendimento)
    Q_PROPERTY(QString Horainicioatendimento MEMBER Horainicioatendimento)
    Q_PROPERTY(QDateTime Dataterminoatendimento MEMBER Dataterminoatendimento)
    Q_PROPERTY(QString Horaterminoatendimento MEMBER Horaterminoatendimento)
    Q_PROPERTY(QDateTime Datasaidacliente MEMBER Datasaidacliente)
    Q_PROPERTY(QString Horasaidacliente MEMBER Horasaidacliente)
    Q_PROPERTY(QDateTime Datachegadaempresa MEMBER Datachegadaempresa)
    Q_PROPERTY(QString Horachegadaempresa MEMBER Horachegadaempresa)
    Q_PROPERTY(int Meiotransporte MEMBER Meiotransporte)
    Q_PROPERTY(QString Placaveiculoutilizado MEMBER Placaveiculoutilizado)
    Q_PROPERTY(int Kminicialveiculo MEMBER Kminicialveiculo)
    Q_PROPERTY(int Kmfinalveiculo MEMBER Kmfinalveiculo)
    Q_PROPERTY(QString Pontoreferencialocal MEMBER Pontoreferencialocal)
    Q_PROPERTY(QString Marcagarantia MEMBER Marcagarantia)
    Q_PROPERTY(QString Nrocontratogarantia MEMBER Nrocontratogarantia)
    Q_PROPERTY(QString Nrocertificadogarantia MEMBER Nrocertificadogarantia)
    Q_PROPERTY(QString Nronfcompra MEMBER Nronfcompra)
    Q_PROPERTY(QDateTime Datacompra MEMBER Datacompra)
    Q_PROPERTY(int Prazogarantiameses MEMBER Prazogarantiameses)
    Q_PROPERTY(QString Nomerevenda MEMBER Nomerevenda)
    Q_PROPERTY(QString Nroapoliceseguro MEMBER Nroapoliceseguro)
    Q_PROPERTY(QString Nrosinistro MEMBER Nrosinistro)
    Q_PROPERTY(QDateTime Datasinistro MEMBER Datasinistro)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QDateTime Datacadastro MEMBER Datacadastro)
    Q_PROPERTY(QString Horacadastro MEMBER Horacadastro)
    Q_PROPERTY(QDateTime Dataatualizacao MEMBER Dataatualizacao)
    Q_PROPERTY(QString Horaatualizacao MEMBER Horaatualizacao)
    Q_PROPERTY(QString Entreguepor MEMBER Entreguepor)
    Q_PROPERTY(QString Telefoneentreguepor MEMBER Telefoneentreguepor)
    Q_PROPERTY(QString Textolaudotecnico MEMBER Textolaudotecnico)
    Q_PROPERTY(double Horasexcedentes MEMBER Horasexcedentes)
    Q_PROPERTY(double Valoracrescimo MEMBER Valoracrescimo)
    Q_PROPERTY(QString Codtvenda MEMBER Codtvenda)
public:
    int Idos_oscabecalho = 0;
    QString Codempresa;
    QString Codcliente;
    int Idos_colaboradorfaturamto = 0;
    int Idos_colaboradorcancelmto = 0;
    int Idos_colaboradorautoriza = 0;
    int Idos_colaboradoraprovacao = 0;
    int Idos_colaboradoriniciou = 0;
    int Idos_colaboradorfechamto = 0;
    int Idos_colaboradorabertura = 0;
    int Idos_colaboradorexecutor = 0;
    int Idos_colaboradorvendedor = 0;
    int Idos_colaboradorlaudo = 0;
    int Idos_oscabecalhooriginal = 0;
    int Idos_setor = 0;
    int Idos_motivocancelmto = 0;
    int Idos_motivosuspensao = 0;
    int Idos_motivorecusa = 0;
    int Idos_tipoatividade = 0;
    int Idos_tipoatendimento = 0;
    int Idos_seguradora = 0;
    int Idos_contrato = 0;
    int Idos_prisma = 0;
    QString Codprazo;
    QString Usuario;
    int Segmento = 0;
    QString Numerocontrole;
    QString Numeroformulario;
    int Tipoos = 0;
    int Statusos = 0;
    int Statusatendimento = 0;
    QString Numerochamado;
    QDateTime Datachamado;
    QString Horachamado;
    int Faturarservicospor = 0;
    QDateTime Dataterminoorcamento;
    QString Horaterminoorcamento;
    QDateTime Datavalidadeorcamento;
    QDateTime Dataaberturaos;
    QString Horaaberturaos;
    QDateTime Dataprevisaoentrega;
    QString Horaprevisaoentrega;
    QDateTime Datainicioservicos;
    QString Horainicioservicos;
    QDateTime Dataterminoservicos;
    QString Horaterminoservicos;
    QDateTime Dataaprovacao;
    QString Horaaprovacao;
    QDateTime Datarecusa;
    QString Horarecusa;
    QDateTime Dataconclusaolaudo;
    QString Horaconclusaolaudo;
    QDateTime Dataautorizacao;
    QString Horaautorizacao;
    QDateTime Dataparalizacao;
    QString Horaparalizacao;
    QDateTime Datacancelamento;
    QString Horacancelamento;
    QDateTime Datafechamento;
    QString Horafechamento;
    QDateTime Datafaturamento;
    QString Horafaturamento;
    QString Orcamentonegociado;
    QString Clienteavulso;
    QString Patrimonioavulso;
    double Valornegociado = 0.0;
    double Valorservicoproprio = 0.0;
    double Valorservicoterceiro = 0.0;
    double Valorpecas = 0.0;
    double Percdescontoitens = 0.0;
    double Valordescontoitens = 0.0;
    double Percentualdesconto = 0.0;
    double Valordesconto = 0.0;
    double Valordeslocamento = 0.0;
    double Perccomissao = 0.0;
    double Percdescontofranquia = 0.0;
    double Percdescontocomissao = 0.0;
    double Perccomissaosuperior = 0.0;
    double Percdesccomissaosuperior = 0.0;
    double Totaldinheiro = 0.0;
    double Totalcheque = 0.0;
    double Totalcontasreceber = 0.0;
    double Totalconvenio = 0.0;
    QString Observacao;
    QDateTime Datasaidaempresa;
    QString Horasaidaempresa;
    QDateTime Datachegadacliente;
    QString Horachegadacliente;
    QDateTime Datainicioatendimento;
    QString Horainicioatendimento;
    QDateTime Dataterminoatendimento;
    QString Horaterminoatendimento;
    QDateTime Datasaidacliente;
    QString Horasaidacliente;
    QDateTime Datachegadaempresa;
    QString Horachegadaempresa;
    int Meiotransporte = 0;
    QString Placaveiculoutilizado;
    int Kminicialveiculo = 0;
    int Kmfinalveiculo = 0;
    QString Pontoreferencialocal;
    QString Marcagarantia;
    QString Nrocontratogarantia;
    QString Nrocertificadogarantia;
    QString Nronfcompra;
    QDateTime Datacompra;
    int Prazogarantiameses = 0;
    QString Nomerevenda;
    QString Nroapoliceseguro;
    QString Nrosinistro;
    QDateTime Datasinistro;
    QString Tipopedido;
    QDateTime Datacadastro;
    QString Horacadastro;
    QDateTime Dataatualizacao;
    QString Horaatualizacao;
    QString Entreguepor;
    QString Telefoneentreguepor;
    QString Textolaudotecnico;
    double Horasexcedentes = 0.0;
    double Valoracrescimo = 0.0;
    QString Codtvenda;
};
Q_DECLARE_METATYPE(TOs_oscabecalho)

class TColOs_oscabecalho : public QList<TOs_oscabecalho>
{
public:
    /// None for a position outside the list.
    const TOs_oscabecalho *Retorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void Adiciona(const TOs_oscabecalho &pOs_oscabecalho) { append(pOs_oscabecalho); }
};
